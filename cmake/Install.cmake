# Installation in the usual places (`cmake --install`) and the Debian package (scripts/package).
# An installed copy cannot write beside its executable, so it keeps its trace log, dumps and
# reports in the per-user data folder instead.
include(GNUInstallDirs)

install(TARGETS mireth mireth-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The board simulator comes along, so that both front ends can be tried without a board.
if(TARGET boardsim)
    install(TARGETS boardsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# Help looks for the manual among the installed documents when it is not beside the program.
install(FILES ${PROJECT_BINARY_DIR}/bin/readme_mireth6.pdf ${PROJECT_BINARY_DIR}/bin/readme_mireth6_en.pdf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mireth)
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/mireth.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/mireth.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
# The type of Intel HEX files, which the desktop entry opens (shared-mime-info has none).
install(FILES ${packaging}/mireth-ihex.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME mireth.xml)
configure_file(${packaging}/org.example.mireth.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/org.example.mireth.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/org.example.mireth.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# bash-completion loads a command's completion from here by the command's name.
install(FILES ${packaging}/mireth-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME mireth-cli)
install(FILES ${packaging}/70-mireth-usb-serial.rules
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mireth/examples)
# Debian's machine-readable copyright and the changelog, compressed as Debian installs it.
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mireth)
find_program(GZIP gzip)
if(GZIP)
    set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
    add_custom_command(
        OUTPUT ${changelog}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/changelog ${changelog}
        COMMAND ${GZIP} -9nf ${changelog}
        DEPENDS ${packaging}/changelog
        VERBATIM)
    add_custom_target(package_changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mireth)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mireth)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mireth")
# A role address, as lintian wants a real domain: the project's, as in its support address.
set(CPACK_PACKAGE_CONTACT "Mireth developers <maintainers@mireth.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ZT-KOR415 programmer control for AT90S and ATtiny chips")
# Debian's lines stay within 80 columns: CPack keeps these line breaks.
set(CPACK_PACKAGE_DESCRIPTION "Mireth drives the ZT-KOR415 programmer board over a serial port:
it loads Intel HEX code and EEPROM files, programs, verifies, reads and
erases AT90S and ATtiny chips, edits lock and fuse bits and updates the
board's firmware. Its user interface is Japanese or English.
mireth-cli does the same from a terminal, for scripts and for several
boards at once, and boardsim simulates a board on a pseudo-terminal.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mireth.example.org/support")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), libelf1, fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic")
# The manual and the support page open through the desktop's default programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
