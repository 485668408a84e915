mireth_test(image CORE app image ui devices)
