#include "image/used_size.h"

#include <algorithm>

#include "common/state.h"

namespace image {

int UsedFlashWords() {
    return std::clamp(app::state().FlashWords, 0, SharedState::FlashImageSize / 2);
}

int UsedEepromBytes() {
    return std::clamp(app::state().EepromBytes, 0, SharedState::EepromImageSize);
}

int LastUsedFlashWord() {
    const SharedState& s = app::state();
    for (int w = UsedFlashWords() - 1; w >= 0; --w)
        if (s.FlashImage[2 * w] != 0xFF || s.FlashImage[2 * w + 1] != 0xFF) return w;
    return -1;
}

int LastUsedEepromByte() {
    const SharedState& s = app::state();
    for (int b = UsedEepromBytes() - 1; b >= 0; --b)
        if (s.EepromImage[b] != 0xFF) return b;
    return -1;
}

int HighestFlashWordInImage() {
    const SharedState& s = app::state();
    for (int i = SharedState::FlashImageSize - 1; i >= 0; --i)
        if (s.FlashImage[i] != 0xFF) return i / 2;
    return -1;
}

int HighestEepromByteInImage() {
    const SharedState& s = app::state();
    for (int b = SharedState::EepromImageSize - 1; b >= 0; --b)
        if (s.EepromImage[b] != 0xFF) return b;
    return -1;
}

}  // namespace image
