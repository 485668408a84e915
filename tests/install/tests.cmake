# `cmake --install` puts the program, its manual, icon, desktop entry, manual pages, completion and
# package documents where a desktop and a shell find them,
# and mireth-cli and boardsim beside the program.
add_test(NAME install.layout
         COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.cmake)
