# mireth-cli's command line, choices and terminal views, on the core without a board process.
mireth_test(cli CORE cli)
