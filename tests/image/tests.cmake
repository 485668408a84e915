mireth_test(image CORE common image actions devices)
mireth_uses_elf_fixtures(test_image)
