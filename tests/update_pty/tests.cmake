# A firmware update through the QSerialPort adapter to the boardsim program on a pseudo-terminal.
if(TARGET boardsim AND NOT WIN32)
    mireth_test(update_pty CORE common image link update)
    add_dependencies(test_update_pty boardsim)
endif()
