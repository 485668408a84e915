mireth_test(app CORE common image)
