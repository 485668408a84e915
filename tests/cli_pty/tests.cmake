# mireth-cli as a user runs it, against boardsim on pseudo-terminals: one process per run, no
# display.
if(TARGET boardsim AND NOT WIN32)
    mireth_test(cli_pty CORE link)
    add_dependencies(test_cli_pty boardsim mireth-cli)
    mireth_uses_elf_fixtures(test_cli_pty)
endif()
