/* Fades an LED on OC1A (PB1) of an ATtiny26 up and down with timer 1 in PWM mode. The brightness
 * curve is a table in EEPROM, so the curve can be changed without touching the code. */
#include <avr/eeprom.h>
#include <avr/io.h>
#include <stdint.h>

#define F_CPU 1000000UL
#include <util/delay.h>

#define CURVE_LENGTH 32

/* Roughly logarithmic steps: the eye sees them as an even fade. */
EEMEM uint8_t ee_curve[CURVE_LENGTH] = {
    0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 9, 11, 13, 16, 19, 23,
    27, 32, 38, 45, 53, 63, 74, 87, 102, 119, 139, 162, 189, 210, 232, 254,
};

static void set_level(uint8_t level)
{
    OCR1A = level;
    _delay_ms(20);
}

int main(void)
{
    DDRB = _BV(PB1);
    OCR1C = 0xFF;                              /* PWM top */
    TCCR1A = _BV(COM1A1) | _BV(PWM1A);         /* non-inverting PWM on OC1A */
    TCCR1B = _BV(CS10);                        /* timer clock = system clock */
    for (;;) {
        for (uint8_t i = 0; i < CURVE_LENGTH; ++i) {
            set_level(eeprom_read_byte(&ee_curve[i]));
        }
        for (uint8_t i = CURVE_LENGTH; i-- > 0;) {
            set_level(eeprom_read_byte(&ee_curve[i]));
        }
    }
}
