mireth_test(image CORE common image ui actions devices)
