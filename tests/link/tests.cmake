# The link and the application core only, as an archive: the linker takes just the objects the
# tests reach, so start-up code that calls into other subsystems stays out.
add_library(link_test_core STATIC $<TARGET_OBJECTS:core_common> $<TARGET_OBJECTS:core_link>)
target_link_libraries(link_test_core PUBLIC Qt6::Core Qt6::SerialPort)
mireth_test(link LIBS link_test_core)
