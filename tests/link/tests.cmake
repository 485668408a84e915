mireth_test(link CORE app image link)
