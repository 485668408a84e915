mireth_test(devices CORE common link devices image ops actions LIBS mireth_boardsim)
# The signature cases need replies no board gives: a scripted port.
target_sources(test_devices PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../link/scripted_port.cpp)
