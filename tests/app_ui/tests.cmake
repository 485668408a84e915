mireth_test(app_ui WIDGETS)
