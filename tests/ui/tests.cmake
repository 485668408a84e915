mireth_test(ui WIDGETS)
