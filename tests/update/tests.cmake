mireth_test(update CORE common image link update)
