# Includes go down the layers only; the check itself refuses a file that reaches upwards.
add_test(NAME layers.includes_go_down
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/src
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
# Refused for the reason the fixture is there for, not for any failure of the check.
add_test(NAME layers.an_upward_include_is_refused
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/layers/fixture/src
                 -DCHECK=${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                 "-DEXPECTED=link/reads_a_window.cpp: link may not include ui "
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/expect_refusal.cmake)
