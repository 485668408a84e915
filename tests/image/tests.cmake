mireth_test(image CORE common image actions devices)
