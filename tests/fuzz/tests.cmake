# The Intel HEX reader under libFuzzer: clang only, in a build of its own (scripts/fuzz), so a
# gcc build never sees it.
option(MIRETH_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(MIRETH_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # As an archive: only the objects the reader reaches are linked.
    mireth_core_archive(hex_reader_fuzz_core common image)
    add_executable(hex_reader_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/hex_reader_fuzz.cpp)
    target_include_directories(hex_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hex_reader_fuzz PRIVATE hex_reader_fuzz_core)
    target_compile_options(hex_reader_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(hex_reader_fuzz PRIVATE -fsanitize=fuzzer)
endif()
