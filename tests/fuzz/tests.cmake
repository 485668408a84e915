# The libFuzzer targets, one per input boundary. Each builds in the normal build with a driver
# that replays its seed corpus (tests/fuzz/seeds/<name>) as a test, so that it cannot rot; with
# MIRETH_FUZZ in a clang build of its own (scripts/fuzz) it also builds under libFuzzer.
option(MIRETH_FUZZ "Build the libFuzzer targets (clang only)" OFF)
set(mireth_fuzz_targets
    hex_reader:mireth_image
    elf_reader:mireth_image
    update_file:mireth_update
    reply_stream:mireth_devices
    command_line:mireth_cli
    settings_values:mireth_link)
foreach(entry IN LISTS mireth_fuzz_targets)
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 name)
    list(GET parts 1 library)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
    add_executable(${name}_replay ${source} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${library})
    add_test(NAME fuzz.${name}.seeds
             COMMAND ${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/${name})
    if(MIRETH_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_executable(${name}_fuzz ${source})
        target_link_libraries(${name}_fuzz PRIVATE ${library})
        target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    endif()
endforeach()
