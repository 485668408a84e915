#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The PC-side memory images. Program word w lies high byte first at FlashImage[2w], [2w+1].
namespace image {

// The images, the sizes they are used to and the files they come from and go to.
struct Images {
    static constexpr int FlashImageSize = 65537;  // indexes 0..65536
    static constexpr int EepromImageSize = 2049;  // indexes 0..2048

    std::array<std::uint8_t, FlashImageSize> FlashImage{};
    std::array<std::uint8_t, EepromImageSize> EepromImage{};
    std::int32_t FlashWords = 0;
    std::int32_t EepromBytes = 0;
    std::int32_t FlashDataWords = 0;
    std::int32_t EepromDataBytes = 0;
    QString CodeFileName;
    QString DataFileName;
    QString CodeSaveFileName;
    QString DataSaveFileName;
    // Set while the image holds less than the named file (a read that stopped, or not read at
    // all): saving over the loaded pair then asks for the target instead of replacing the file.
    bool CodeLoadPartial = false;
    bool DataLoadPartial = false;
    bool ReloadRequested = false;
    bool ReadRequested = false;
    // What the last complete read of each file found: a data record with bytes in it, and the
    // end-of-file record. Nothing is held against a file no read has looked at.
    bool CodeFileHasData = true;
    bool CodeFileEnded = true;
    bool DataFileHasData = true;
    bool DataFileEnded = true;
};

void ClearFlashImage(Images& images);
void ClearEepromImage(Images& images);

}  // namespace image
