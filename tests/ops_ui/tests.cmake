mireth_test(ops_ui WIDGETS)
