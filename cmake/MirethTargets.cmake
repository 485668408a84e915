# The program's layers, lowest first. Each folder of src/ is one library, mireth_<folder>, that
# links only libraries of the layers below it; cmake/CheckLayers.cmake (test
# layers.includes_go_down) refuses an include against this order.
#   views          the typed views the engine speaks to (headers only)
#   common         settings, trace log, messages, clock, the core's basic owners
#   link, image    the board's serial link; memory images and Intel HEX files
#   devices        device catalogue and selection, lock and fuse lists
#   ops            program, verify, read, erase, lock and fuse read and write
#   update         the board's firmware update
#   actions        the windows' commands and the start-up composition
#   ui             the windows: the only library that links Qt Widgets and Qt Gui
#   cli            mireth-cli's command line and its terminal views, beside the windows
# The executables sit on top: `mireth` (src/main.cpp) links mireth_ui, `mireth-cli`
# (src/cli_main.cpp) mireth_cli.

# mireth_layer(<folder> LINKS <libraries...>)
# The library of src/<folder>: static when the folder has sources, an interface library when it
# holds headers only.
function(mireth_layer name)
    cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    if(sources)
        add_library(mireth_${name} STATIC ${sources})
        target_include_directories(mireth_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(mireth_${name} PUBLIC ${L_LINKS})
    else()
        add_library(mireth_${name} INTERFACE)
        target_include_directories(mireth_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(mireth_${name} INTERFACE ${L_LINKS})
    endif()
endfunction()
