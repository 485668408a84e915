#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/outcome.h"
#include "image/core.h"

// Reads Intel HEX files into the images: the code file CodeFileName into FlashImage (file bytes
// swapped into the high-byte-first word layout), the data file DataFileName into EepromImage.
// The images are not cleared first. Extended segment and linear addresses apply, except that in
// the data file the linear base 0x0081 (byte address 0x810000, where AVR toolchains put the
// EEPROM) is the start of the EEPROM; start addresses are skipped; records after the end-of-file
// record are read as well.
//
// A damaged record, data outside the image or a file that cannot be read stops the read at that
// line: what was stored before stays, and the error text with the file name, line number and
// reason goes to status panel 1, the trace log and the message dialog.
namespace image {

inline const QString kHexOpenError =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "HEX ファイルのオープンエラー"));
inline const QString kEepOpenError =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "EEP  ファイルのオープンエラー"));

enum class HexTarget { Flash, Eeprom };

struct HexReadResult {
    bool complete = true;
    int line = 0;    // the line the read stopped at, counted from 1; 0 before the first line
    QString reason{};  // why it stopped
    bool endRecord = false;  // the end-of-file record was read
    bool data = false;       // a data record held at least one byte
};

inline const QString kCannotOpenFile =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "ファイルを開けません"));
inline const QString kCannotReadFile =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "ファイルを読み込めません"));
// "ファイルを開けません : <why>": what the path is (missing, a folder, a FIFO...) or the system's
// reason.
QString CannotOpenText(const QString& why);

// A read that stopped at `line` for `reason`.
inline HexReadResult StoppedAt(int line, QString reason) {
    return {false, line, std::move(reason)};
}

// Why data at `address` (a byte address of the file) was not stored.
QString OutsideImageText(std::uint64_t address);

// Where and why a read stopped, as the reports show it: "<line> 行目 : <reason>", or the reason
// alone when `line` is 0 (the file as a whole).
QString StopPlaceText(int line, const QString& reason);

// The next line of `input` with its line end. Nothing when the line is longer than any line of a
// HEX file may be: reading stops there rather than take in a huge line whole.
std::optional<QByteArray> ReadHexLine(QIODevice& input);
// Why a line that ReadHexLine gave nothing for was refused.
inline const QString kLineTooLong = QStringLiteral(QT_TRANSLATE_NOOP("image", "行が長すぎます"));

// The line loop over an open device, storing into the target image. Reports nothing.
HexReadResult ReadHexRecords(Images& images, QIODevice& input, HexTarget target);

// FileRefused, with the file, line and reason, when the read stopped before the end of the file
// (reported already); Ok after a complete read and when no file name is set.
common::Outcome ReadCodeHex(Core& core);
common::Outcome ReadDataHex(Core& core);

}  // namespace image
