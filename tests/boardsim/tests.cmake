mireth_test(boardsim CORE app LIBS mireth_boardsim)
if(TARGET boardsim)
    add_dependencies(test_boardsim boardsim)
endif()
