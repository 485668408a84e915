mireth_test(devices_ui WIDGETS)
