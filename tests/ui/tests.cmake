mireth_test(ui WIDGETS)
# The help test reads the manual rendered beside the program.
add_dependencies(test_ui manual_pdf)
