# cmake -DLUPDATE=<lupdate> -DTS=<file.ts> -DSOURCES=<src folder> -DWORK=<folder> -P check_ts.cmake
# Brings the program's texts into a copy of the translation, as `update_translations` would, and
# fails when any text is new there (unfinished: not yet translated), left empty, or no longer in
# the sources (vanished), naming each.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -locations none -source-language ja -target-language en
                        "${SOURCES}" -ts "${copy}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

file(READ "${copy}" text)
# Semicolons would split the texts as list elements.
string(REPLACE ";" ":semicolon:" text "${text}")
string(REGEX MATCHALL "<message>[^\n]*\n([^<]|<[^/]|</[^m])*</message>" messages "${text}")
set(faults)
foreach(message IN LISTS messages)
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${message}")
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "type=\"unfinished\"")
        list(APPEND faults "not translated: ${source}")
    elseif(message MATCHES "type=\"(vanished|obsolete)\"")
        list(APPEND faults "no longer in the sources: ${source}")
    elseif(message MATCHES "<translation></translation>")
        list(APPEND faults "empty translation: ${source}")
    endif()
endforeach()
list(LENGTH messages count)
if(count EQUAL 0)
    message(FATAL_ERROR "${TS} holds no texts after lupdate:\n${output}")
endif()
if(faults)
    list(JOIN faults "\n  " shown)
    message(FATAL_ERROR "${TS} is not complete (cmake --build build --target update_translations, "
                        "then translate):\n  ${shown}")
endif()
message(STATUS "${count} texts, every one translated")
