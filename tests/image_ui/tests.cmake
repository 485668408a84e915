mireth_test(image_ui WIDGETS)
