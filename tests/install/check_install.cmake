# Installs BUILD into PREFIX and checks what a desktop needs to find and start the program.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(installed bin/mireth bin/mireth-cli share/doc/mireth/readme_mireth6.pdf
              share/doc/mireth/readme_mireth6_en.pdf
              share/icons/hicolor/128x128/apps/mireth.png share/applications/mireth.desktop)
# The simulator is built where pseudo-terminals exist.
if(EXISTS ${BUILD}/bin/boardsim)
    list(APPEND installed bin/boardsim)
endif()
foreach(path IN LISTS installed)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/mireth.desktop entry)
foreach(line "Exec=mireth" "Icon=mireth" "Type=Application")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "mireth.desktop lacks ${line}")
    endif()
endforeach()
# The installed mireth-cli runs on its own, without a display.
execute_process(COMMAND ${PREFIX}/bin/mireth-cli devices RESULT_VARIABLE failed
                OUTPUT_VARIABLE listing ERROR_QUIET)
if(failed OR NOT listing MATCHES "AT90S8535")
    message(FATAL_ERROR "the installed mireth-cli does not list the devices")
endif()
