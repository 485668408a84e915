# Manual pages for mireth, mireth-cli and boardsim, written by help2man from each program's own
# --help at build time so that they cannot drift from the programs; mireth-cli's page also gives
# every command's options (packaging/cli_commands_man.sh). Compressed as Debian installs them.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(NOT HELP2MAN OR NOT GZIP)
    message(STATUS "help2man or gzip not found: no manual pages")
    return()
endif()

set(man_dir ${PROJECT_BINARY_DIR}/man)
set(man_pages)

# mireth_man_page(<program> <one-line summary> [DEPENDS <files...>] [OPTIONS <help2man options...>])
function(mireth_man_page program summary)
    cmake_parse_arguments(M "" "" "DEPENDS;OPTIONS" ${ARGN})
    set(page ${man_dir}/${program}.1)
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
        COMMAND ${HELP2MAN} --no-info --section=1 --name=${summary} ${M_OPTIONS}
                --output=${page} $<TARGET_FILE:${program}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${program} ${M_DEPENDS}
        COMMENT "Writing the manual page of ${program}"
        VERBATIM)
    set(man_pages ${man_pages} ${page}.gz PARENT_SCOPE)
endfunction()

# mireth answers --help and --version without a display.
mireth_man_page(mireth "program AT90S and ATtiny chips with the ZT-KOR415 programmer board")

set(cli_commands ${man_dir}/mireth-cli-commands.h2m)
add_custom_command(
    OUTPUT ${cli_commands}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/cli_commands_man.sh $<TARGET_FILE:mireth-cli>
            ${cli_commands}
    DEPENDS mireth-cli ${PROJECT_SOURCE_DIR}/packaging/cli_commands_man.sh
    COMMENT "Collecting mireth-cli's commands for its manual page"
    VERBATIM)
mireth_man_page(mireth-cli "drive the ZT-KOR415 programmer board from a terminal"
                DEPENDS ${cli_commands}
                OPTIONS --include=${cli_commands})
# boardsim has no --version: its page carries the project's.
if(TARGET boardsim)
    mireth_man_page(boardsim "simulate the ZT-KOR415 programmer board on a pseudo-terminal"
                    OPTIONS --version-string=${PROJECT_VERSION})
endif()

add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
