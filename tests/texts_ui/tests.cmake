mireth_test(texts_ui WIDGETS)
# The same walk with every window at twice the size: fonts and geometry scale apart.
gtest_discover_tests(test_texts_ui DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_SUFFIX .scale2
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2"
                     TIMEOUT 300)
