mireth_test(app_process CORE app image)
add_dependencies(test_app_process mireth)
