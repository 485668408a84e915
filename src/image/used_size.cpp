#include "image/used_size.h"

#include <algorithm>

namespace image {

int UsedFlashWords(Core& core) {
    return std::clamp(core.images.FlashWords, 0, image::Images::FlashImageSize / 2);
}

int UsedEepromBytes(Core& core) {
    return std::clamp(core.images.EepromBytes, 0, image::Images::EepromImageSize);
}

namespace {

// The last word below `words` that holds a byte other than 0xFF, or -1.
int LastFlashWordBelow(Core& core, int words) {
    const auto& image = core.images.FlashImage;
    for (int w = words - 1; w >= 0; --w)
        for (const int b : {2 * w, 2 * w + 1})
            if (b < image::Images::FlashImageSize && image[b] != 0xFF) return w;
    return -1;
}

// The last byte below `bytes` other than 0xFF, or -1.
int LastEepromByteBelow(Core& core, int bytes) {
    const auto& image = core.images.EepromImage;
    for (int b = bytes - 1; b >= 0; --b)
        if (image[b] != 0xFF) return b;
    return -1;
}

}  // namespace

int LastUsedFlashWord(Core& core) { return LastFlashWordBelow(core, UsedFlashWords(core)); }

int LastUsedEepromByte(Core& core) { return LastEepromByteBelow(core, UsedEepromBytes(core)); }

int HighestFlashWordInImage(Core& core) {
    return LastFlashWordBelow(core, (image::Images::FlashImageSize + 1) / 2);
}

int HighestEepromByteInImage(Core& core) {
    return LastEepromByteBelow(core, image::Images::EepromImageSize);
}

}  // namespace image
