mireth_test(link CORE link)
