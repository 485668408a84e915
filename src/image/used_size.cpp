#include "image/used_size.h"

#include <algorithm>

#include "app/state.h"

namespace image {

int LastUsedFlashWord() {
    const SharedState& s = app::state();
    // A size beyond the image cannot be used; the image bounds hold whatever the sizes say.
    const int words = std::clamp(s.FlashWords, 0, SharedState::FlashImageSize / 2);
    for (int w = words - 1; w >= 0; --w)
        if (s.FlashImage[2 * w] != 0xFF || s.FlashImage[2 * w + 1] != 0xFF) return w;
    return -1;
}

int LastUsedEepromByte() {
    const SharedState& s = app::state();
    const int bytes = std::clamp(s.EepromBytes, 0, SharedState::EepromImageSize);
    for (int b = bytes - 1; b >= 0; --b)
        if (s.EepromImage[b] != 0xFF) return b;
    return -1;
}

}  // namespace image
