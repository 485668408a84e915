# The QSerialPort adapter against the boardsim executable on a real pseudo-terminal.
if(TARGET boardsim AND NOT WIN32)
    mireth_test(link_pty CORE link)
    add_dependencies(test_link_pty boardsim)
endif()
