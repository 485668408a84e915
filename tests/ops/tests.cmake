mireth_test(ops CORE common link devices image ops actions LIBS mireth_boardsim)
