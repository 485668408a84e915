# End-to-end cases: the real program under a virtual display, against boardsim on a
# pseudo-terminal, driven through the keyboard and mouse with xdotool. X11 and pseudo-terminals:
# Linux (and other X11 systems) only.
if(NOT UNIX OR APPLE)
    return()
endif()
find_package(X11 REQUIRED)
file(GLOB e2e_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*.cpp)
add_executable(test_e2e ${e2e_sources} support/core_main.cpp)
target_link_libraries(test_e2e PRIVATE mireth_testsupport X11::X11)
target_compile_definitions(test_e2e PRIVATE MIRETH_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(test_e2e mireth boardsim)
# A case skips only when no virtual display can start; ctest then reports it as skipped. A case
# that needs more than a minute is a defect, so the time limit is one minute.
gtest_discover_tests(test_e2e DISCOVERY_MODE PRE_TEST TEST_PREFIX "e2e."
                     PROPERTIES TIMEOUT 60 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
mireth_uses_elf_fixtures(test_e2e)
