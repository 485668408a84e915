#include "image/used_size.h"

#include <algorithm>

namespace image {

int UsedFlashWords(const Images& images) {
    return std::clamp(images.FlashWords, 0, image::Images::FlashImageSize / 2);
}

int UsedEepromBytes(const Images& images) {
    return std::clamp(images.EepromBytes, 0, image::Images::EepromImageSize);
}

namespace {

// The last word below `words` that holds a byte other than 0xFF, or -1.
int LastFlashWordBelow(const Images& images, int words) {
    const auto& image = images.FlashImage;
    for (int w = words - 1; w >= 0; --w)
        for (const int b : {2 * w, 2 * w + 1})
            if (b < image::Images::FlashImageSize && image[b] != 0xFF) return w;
    return -1;
}

// The last byte below `bytes` other than 0xFF, or -1.
int LastEepromByteBelow(const Images& images, int bytes) {
    const auto& image = images.EepromImage;
    for (int b = bytes - 1; b >= 0; --b)
        if (image[b] != 0xFF) return b;
    return -1;
}

}  // namespace

int LastUsedFlashWord(const Images& images) {
    return LastFlashWordBelow(images, UsedFlashWords(images));
}

int LastUsedEepromByte(const Images& images) {
    return LastEepromByteBelow(images, UsedEepromBytes(images));
}

int HighestFlashWordInImage(const Images& images) {
    return LastFlashWordBelow(images, (image::Images::FlashImageSize + 1) / 2);
}

int HighestEepromByteInImage(const Images& images) {
    return LastEepromByteBelow(images, image::Images::EepromImageSize);
}

}  // namespace image
