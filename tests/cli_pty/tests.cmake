# mireth-cli as a user runs it, against boardsim on pseudo-terminals: one process per run, no
# display.
if(TARGET boardsim AND NOT WIN32)
    mireth_test(cli_pty CORE common)
    target_sources(test_cli_pty PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/hex_bytes.cpp)
    add_dependencies(test_cli_pty boardsim mireth-cli)
endif()
