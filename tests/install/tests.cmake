# `cmake --install` puts the program, its manual, icon and desktop entry where a desktop finds them,
# and mireth-cli and boardsim beside the program.
add_test(NAME install.layout
         COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.cmake)
