# The watch on the loaded files, driven by the file system's own notifications.
mireth_test(file_watch CORE common image actions devices)
mireth_uses_elf_fixtures(test_file_watch)
