mireth_test(ui_core CORE app ui link devices image)
