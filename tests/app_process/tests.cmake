mireth_test(app_process CORE common image)
add_dependencies(test_app_process mireth)
