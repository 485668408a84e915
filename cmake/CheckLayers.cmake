# Fails when a file under SOURCE (a src/ folder) includes a header of a subsystem at its own
# level or above, or when a file outside the windows includes a Qt Widgets or Qt Gui header.
#   cmake -DSOURCE=<src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Levels, lowest first; a subsystem includes only subsystems of lower levels (and its own files).
set(levels
    "views"
    "common"
    "link;image"
    "devices"
    "ops"
    "update"
    "actions"
    "ui;cli")

set(rank 0)
foreach(level IN LISTS levels)
    foreach(name IN ITEMS ${level})
        set(rank_${name} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()

# Files that may build widgets: the windows.
set(widget_files "^ui/")

get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(faults)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+/" folder "${file}")
    if(NOT folder)
        continue()  # the composition at the top may include anything
    endif()
    string(REPLACE "/" "" folder "${folder}")
    if(NOT DEFINED rank_${folder})
        list(APPEND faults "${file}: folder '${folder}' has no level")
        continue()
    endif()
    file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"(([a-z_]+)/[^\"]+)\"")
            set(used ${CMAKE_MATCH_2})
            if(used STREQUAL folder)
                continue()
            endif()
            if(NOT DEFINED rank_${used})
                list(APPEND faults "${file}: includes '${used}', which has no level")
            elseif(NOT rank_${used} LESS rank_${folder})
                list(APPEND faults "${file}: ${folder} may not include ${used} (${line})")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<Qt(Widgets|Gui)/" AND NOT file MATCHES "${widget_files}")
            list(APPEND faults "${file}: a widget header outside the windows (${line})")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "Layering holds for ${count} files")
