mireth_test(ops CORE app link devices image ops ui LIBS mireth_boardsim)
