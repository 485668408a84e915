mireth_test(boardsim CORE app LIBS mireth_boardsim)
