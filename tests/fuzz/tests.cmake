# The Intel HEX reader under libFuzzer: clang only, in a build of its own (scripts/fuzz), so a
# gcc build never sees it.
option(MIRETH_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(MIRETH_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(hex_reader_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/hex_reader_fuzz.cpp)
    target_link_libraries(hex_reader_fuzz PRIVATE mireth_image)
    target_compile_options(hex_reader_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(hex_reader_fuzz PRIVATE -fsanitize=fuzzer)
    # The ELF reader likewise, in the same build (seeds: the ELF fixtures of a test build).
    add_executable(elf_reader_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/elf_reader_fuzz.cpp)
    target_link_libraries(elf_reader_fuzz PRIVATE mireth_image)
    target_compile_options(elf_reader_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(elf_reader_fuzz PRIVATE -fsanitize=fuzzer)
endif()
