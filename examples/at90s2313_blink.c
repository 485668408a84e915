/* Runs a light pattern on port B of an AT90S2313. The pattern and its step time live in EEPROM,
 * so a new pattern is a new .eep file: the code stays as it is. */
#include <avr/eeprom.h>
#include <avr/io.h>
#include <stdint.h>

#define F_CPU 4000000UL
#include <util/delay.h>

#define PATTERN_LENGTH 16

/* First byte: step time in 10 ms units; then the pattern, one byte of port B per step. */
EEMEM uint8_t ee_step_time = 25;
EEMEM uint8_t ee_pattern[PATTERN_LENGTH] = {
    0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80,
    0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x00,
};
EEMEM char ee_banner[] = "Mireth example AT90S2313";

static void wait_steps(uint8_t tens_of_ms)
{
    while (tens_of_ms--) {
        _delay_ms(10);
    }
}

int main(void)
{
    DDRB = 0xFF;
    uint8_t step_time = eeprom_read_byte(&ee_step_time);
    if (step_time == 0 || step_time == 0xFF) {
        step_time = 25; /* an erased EEPROM still gives a visible pattern */
    }
    for (;;) {
        for (uint8_t i = 0; i < PATTERN_LENGTH; ++i) {
            PORTB = eeprom_read_byte(&ee_pattern[i]);
            wait_steps(step_time);
        }
    }
}
