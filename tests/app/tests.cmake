mireth_test(app CORE app image)
