# The watch on the loaded files, driven by the file system's own notifications, and Program with
# automatic reload against the simulated board.
mireth_test(file_watch CORE common link image devices ops actions LIBS mireth_boardsim)
mireth_uses_elf_fixtures(test_file_watch)
