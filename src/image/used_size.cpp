#include "image/used_size.h"

#include <algorithm>

#include "common/state.h"

namespace image {

int UsedFlashWords() {
    return std::clamp(app::state().images.FlashWords, 0, image::Images::FlashImageSize / 2);
}

int UsedEepromBytes() {
    return std::clamp(app::state().images.EepromBytes, 0, image::Images::EepromImageSize);
}

namespace {

// The last word below `words` that holds a byte other than 0xFF, or -1.
int LastFlashWordBelow(int words) {
    const auto& image = app::state().images.FlashImage;
    for (int w = words - 1; w >= 0; --w)
        for (const int b : {2 * w, 2 * w + 1})
            if (b < image::Images::FlashImageSize && image[b] != 0xFF) return w;
    return -1;
}

// The last byte below `bytes` other than 0xFF, or -1.
int LastEepromByteBelow(int bytes) {
    const auto& image = app::state().images.EepromImage;
    for (int b = bytes - 1; b >= 0; --b)
        if (image[b] != 0xFF) return b;
    return -1;
}

}  // namespace

int LastUsedFlashWord() { return LastFlashWordBelow(UsedFlashWords()); }

int LastUsedEepromByte() { return LastEepromByteBelow(UsedEepromBytes()); }

int HighestFlashWordInImage() {
    return LastFlashWordBelow((image::Images::FlashImageSize + 1) / 2);
}

int HighestEepromByteInImage() { return LastEepromByteBelow(image::Images::EepromImageSize); }

}  // namespace image
