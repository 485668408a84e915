# The English translation holds every text of the sources, each translated; the same check on a
# translation that holds none must fail.
foreach(case IN ITEMS english_is_complete refuses_an_incomplete_translation)
    if(case STREQUAL english_is_complete)
        set(ts ${MIRETH_TS_FILES})
    else()
        set(ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/fixture/empty_en.ts)
    endif()
    add_test(NAME translations.${case}
             COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${ts}
                     -DSOURCES=${PROJECT_SOURCE_DIR}/src
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations_${case}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/translations/check_ts.cmake)
endforeach()
set_tests_properties(translations.refuses_an_incomplete_translation PROPERTIES WILL_FAIL TRUE)
