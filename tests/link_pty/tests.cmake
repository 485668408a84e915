# The QSerialPort adapter against the boardsim executable on a real pseudo-terminal.
if(TARGET boardsim AND NOT WIN32)
    add_library(link_pty_test_core STATIC $<TARGET_OBJECTS:core_common> $<TARGET_OBJECTS:core_link>)
    target_link_libraries(link_pty_test_core PUBLIC Qt6::Core Qt6::SerialPort)
    mireth_test(link_pty LIBS link_pty_test_core)
    add_dependencies(test_link_pty boardsim)
endif()
