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
              share/icons/hicolor/128x128/apps/mireth.png share/applications/mireth.desktop
              share/doc/mireth/copyright share/doc/mireth/changelog.gz
              share/doc/mireth/examples/70-mireth-usb-serial.rules
              share/man/man1/mireth.1.gz share/man/man1/mireth-cli.1.gz
              share/bash-completion/completions/mireth-cli share/mime/packages/mireth.xml
              share/metainfo/org.example.mireth.metainfo.xml)
# The simulator is built where pseudo-terminals exist.
if(EXISTS ${BUILD}/bin/boardsim)
    list(APPEND installed bin/boardsim share/man/man1/boardsim.1.gz)
endif()
foreach(path IN LISTS installed)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/mireth.desktop entry)
foreach(line "Exec=mireth %f" "Icon=mireth" "Type=Application")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "mireth.desktop lacks ${line}")
    endif()
endforeach()
# "Open with Mireth" for Intel HEX files.
list(FILTER entry INCLUDE REGEX "^MimeType=(.*;)?text/x-ihex;")
if(NOT entry)
    message(FATAL_ERROR "mireth.desktop does not declare text/x-ihex")
endif()
# The installed mireth-cli runs on its own, without a display.
execute_process(COMMAND ${PREFIX}/bin/mireth-cli devices RESULT_VARIABLE failed
                OUTPUT_VARIABLE listing ERROR_QUIET)
if(failed OR NOT listing MATCHES "AT90S8535")
    message(FATAL_ERROR "the installed mireth-cli does not list the devices")
endif()
