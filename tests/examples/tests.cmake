# The committed example HEX pairs are what their sources build to (needs gcc-avr, avr-libc and
# binutils-avr, which scripts/setup installs).
add_test(NAME examples.hex_pairs_match_their_sources
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/examples
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/examples-rebuilt
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/examples/check_examples.cmake)
