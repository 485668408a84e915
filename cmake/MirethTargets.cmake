# Each subsystem of src/ is an object library `core_<name>` (files that need no widget) and, where it
# has windows, `ui_<name>` (frm_*.cpp, dialog_update.cpp, qt_screen.cpp). Tests link just the
# subsystems they need, so a test build does not wait on unrelated code.
set(MIRETH_SUBSYSTEMS common views actions link devices image ops ui update)
set(MIRETH_WIDGET_FILES "/(frm_[^/]*|dialog_update[^/]*|window_registry|qt_prompts|twips)\\.cpp$")

function(mireth_subsystem name)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    set(core ${sources})
    list(FILTER core EXCLUDE REGEX "${MIRETH_WIDGET_FILES}")
    set(widgets ${sources})
    list(FILTER widgets INCLUDE REGEX "${MIRETH_WIDGET_FILES}")
    if(core)
        add_library(core_${name} OBJECT ${core})
        target_include_directories(core_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(core_${name} PUBLIC Qt6::Core Qt6::SerialPort)
        set_property(GLOBAL APPEND PROPERTY MIRETH_CORE_PARTS core_${name})
    endif()
    if(widgets)
        add_library(ui_${name} OBJECT ${widgets})
        target_include_directories(ui_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(ui_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::SerialPort)
        set_property(GLOBAL APPEND PROPERTY MIRETH_UI_PARTS ui_${name})
    endif()
endfunction()

# Objects of the named core subsystems, for a test that needs only those.
function(mireth_core_objects out)
    set(objs)
    foreach(name IN LISTS ARGN)
        list(APPEND objs $<TARGET_OBJECTS:core_${name}>)
    endforeach()
    set(${out} ${objs} PARENT_SCOPE)
endfunction()

# An archive of the named core subsystems' objects, so that a program links only the objects it
# reaches (Main alone reaches every subsystem).
function(mireth_core_archive target)
    mireth_core_objects(objects ${ARGN})
    add_library(${target} STATIC ${objects})
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::SerialPort)
endfunction()
