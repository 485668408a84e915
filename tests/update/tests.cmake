mireth_test(update CORE app image update)
