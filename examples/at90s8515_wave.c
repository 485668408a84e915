/* Plays waveform segments on port B of an AT90S8515 (an R-2R ladder makes them a voltage).
 * The segments fill all but about 120 bytes of the 8 KB program memory; the 512-byte EEPROM
 * holds the playback order, one segment number per byte, so the pair fills both memories. */
#include <avr/eeprom.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <stdint.h>

#define SEGMENT_BYTES 256u
#define SEGMENTS 31u
#define ORDER_BYTES 512u

/* Table contents come from a formula so that every byte is known without listing 7680 numbers. */
#define WAVE(i) ((uint8_t)(((i) * 73u + ((i) >> 8) * 29u + 17u) & 0xFFu))
#define ORDER(i) ((uint8_t)(((i) * 7u + ((i) >> 5)) % SEGMENTS))

#define R4(F, i) F(i), F((i) + 1u), F((i) + 2u), F((i) + 3u)
#define R16(F, i) R4(F, i), R4(F, (i) + 4u), R4(F, (i) + 8u), R4(F, (i) + 12u)
#define R64(F, i) R16(F, i), R16(F, (i) + 16u), R16(F, (i) + 32u), R16(F, (i) + 48u)
#define R256(F, i) R64(F, i), R64(F, (i) + 64u), R64(F, (i) + 128u), R64(F, (i) + 192u)
#define R1024(F, i) R256(F, i), R256(F, (i) + 256u), R256(F, (i) + 512u), R256(F, (i) + 768u)

static const uint8_t wave[SEGMENTS * SEGMENT_BYTES] PROGMEM = {
    R1024(WAVE, 0u),    R1024(WAVE, 1024u), R1024(WAVE, 2048u), R1024(WAVE, 3072u),
    R1024(WAVE, 4096u), R1024(WAVE, 5120u), R1024(WAVE, 6144u), R256(WAVE, 7168u),
    R256(WAVE, 7424u),  R256(WAVE, 7680u),
};

EEMEM uint8_t ee_order[ORDER_BYTES] = {R256(ORDER, 0u), R256(ORDER, 256u)};

int main(void)
{
    DDRB = 0xFF;
    for (;;) {
        for (uint16_t n = 0; n < ORDER_BYTES; ++n) {
            uint8_t segment = eeprom_read_byte(&ee_order[n]);
            if (segment >= SEGMENTS) {
                segment = 0; /* an erased EEPROM plays the first segment */
            }
            const uint8_t* p = &wave[(uint16_t)segment * SEGMENT_BYTES];
            for (uint16_t k = 0; k < SEGMENT_BYTES; ++k) {
                PORTB = pgm_read_byte(p + k);
            }
        }
    }
}
