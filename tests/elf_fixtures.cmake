# ELF fixtures, built with avr-gcc from tests/support/elf/app.c for the ATtiny26L in two builds
# (BUILD=1 and 2, a rebuild after an edit), with what avr-objcopy makes of each as the independent
# oracle: the code file (.hex), the EEPROM file (.eep) and the fuse and lock bytes (.fuse, .lock,
# raw); and the object file of build 1 (.o), an ELF file that is not an executable.
find_program(MIRETH_AVR_GCC avr-gcc REQUIRED)
find_program(MIRETH_AVR_OBJCOPY avr-objcopy REQUIRED)
set(MIRETH_ELF_FIXTURES ${CMAKE_CURRENT_BINARY_DIR}/elf-fixtures)
set(elf_source ${CMAKE_CURRENT_SOURCE_DIR}/support/elf/app.c)
set(elf_outputs)
foreach(build 1 2)
    set(stem ${MIRETH_ELF_FIXTURES}/app${build})
    add_custom_command(
        OUTPUT ${stem}.elf ${stem}.hex ${stem}.eep ${stem}.fuse ${stem}.lock
        COMMAND ${CMAKE_COMMAND} -E make_directory ${MIRETH_ELF_FIXTURES}
        COMMAND ${MIRETH_AVR_GCC} -mmcu=attiny26 -Os -DBUILD=${build} -o ${stem}.elf ${elf_source}
        COMMAND ${MIRETH_AVR_OBJCOPY} -O ihex -R .eeprom -R .fuse -R .lock -R .signature
                ${stem}.elf ${stem}.hex
        COMMAND ${MIRETH_AVR_OBJCOPY} -O ihex -j .eeprom --change-section-lma .eeprom=0
                ${stem}.elf ${stem}.eep
        COMMAND ${MIRETH_AVR_OBJCOPY} -O binary -j .fuse ${stem}.elf ${stem}.fuse
        COMMAND ${MIRETH_AVR_OBJCOPY} -O binary -j .lock ${stem}.elf ${stem}.lock
        DEPENDS ${elf_source}
        VERBATIM)
    list(APPEND elf_outputs ${stem}.elf)
endforeach()
add_custom_command(
    OUTPUT ${MIRETH_ELF_FIXTURES}/app1.o
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MIRETH_ELF_FIXTURES}
    COMMAND ${MIRETH_AVR_GCC} -mmcu=attiny26 -Os -c -o ${MIRETH_ELF_FIXTURES}/app1.o ${elf_source}
    DEPENDS ${elf_source}
    VERBATIM)
list(APPEND elf_outputs ${MIRETH_ELF_FIXTURES}/app1.o)
add_custom_target(mireth_elf_fixtures ALL DEPENDS ${elf_outputs})

# mireth_uses_elf_fixtures(<target>): the target finds the fixtures' folder as MIRETH_ELF_FIXTURES.
function(mireth_uses_elf_fixtures target)
    add_dependencies(${target} mireth_elf_fixtures)
    target_compile_definitions(${target} PRIVATE MIRETH_ELF_FIXTURES="${MIRETH_ELF_FIXTURES}")
endfunction()
