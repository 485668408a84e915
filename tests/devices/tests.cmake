mireth_test(devices CORE app link devices image ops ui)
