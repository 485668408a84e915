mireth_test(boardsim CORE common LIBS mireth_boardsim)
if(TARGET boardsim)
    add_dependencies(test_boardsim boardsim)
endif()
