mireth_test(update_ui WIDGETS)
