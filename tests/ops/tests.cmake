mireth_test(ops CORE common link devices image ops ui actions LIBS mireth_boardsim)
