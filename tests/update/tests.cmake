mireth_test(update CORE app image link update)
