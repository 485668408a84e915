# The device operations through the QSerialPort adapter against boardsim on a pseudo-terminal.
if(TARGET boardsim AND NOT WIN32)
    mireth_test(ops_pty CORE common link devices image ops actions)
    add_dependencies(test_ops_pty boardsim)
endif()
