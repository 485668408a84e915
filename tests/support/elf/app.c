// The ELF fixture: code, initialised data (.data), EEPROM data (EEMEM), fuse and lock bytes and
// the chip's signature (which is not programmed), as the AVR toolchain lays them out. BUILD tells two builds apart, as a rebuild after an edit.
#include <avr/eeprom.h>
#include <avr/io.h>
#include <avr/signature.h>

#ifndef BUILD
#define BUILD 1
#endif

FUSES = {.low = 0xE4, .high = 0xF6};
LOCKBITS = 0xFE;

uint8_t EEMEM table[5] = {0x10, 0x20, 0x30, 0x40, BUILD};
volatile uint8_t counter = 0x5A + BUILD;

int main(void) {
    DDRB = 0xFF;
    for (;;) PORTB = counter++ ^ eeprom_read_byte(&table[BUILD % 5]);
}
