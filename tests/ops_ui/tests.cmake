mireth_test(ops_ui WIDGETS)
# The verify report's columns still line up where no Japanese fixed-pitch face is installed.
add_test(NAME ops_ui.VerifyViewWithoutAJapaneseFixedPitchFace
         COMMAND test_ops_ui --gtest_filter=CommandBarUi.VerifyWindowIsAFixedPitch*)
set_tests_properties(ops_ui.VerifyViewWithoutAJapaneseFixedPitchFace PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/ops_ui/no_japanese_monospace.conf"
    TIMEOUT 300)
