mireth_test(ui_core CORE common actions link devices image)
