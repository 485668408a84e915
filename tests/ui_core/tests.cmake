mireth_test(ui_core CORE common ui actions link devices image)
