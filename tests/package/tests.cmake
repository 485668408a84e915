# The Debian package (scripts/package) passes Debian's checks: lintian, desktop-file-validate,
# appstreamcli, update-mime-database and man. It builds a release of its own, so it runs alone.
add_test(NAME package.debian_checks
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/check_package.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/package-check)
set_tests_properties(package.debian_checks PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE)

# mireth-cli's bash completion, loaded as bash-completion loads it, completes partial words.
add_test(NAME package.bash_completion
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/check_completion.sh
                 ${PROJECT_SOURCE_DIR}/packaging/mireth-cli.bash ${PROJECT_BINARY_DIR}/bin)
