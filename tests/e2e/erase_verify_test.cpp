#include <QFile>
#include <QThread>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using EraseThenVerify = DesktopCase;

QString Hex(int value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

// The report lines a verify of the example against an erased chip must give, in address order.
QStringList DifferencesFromErased(const QByteArray& code, const QByteArray& data) {
    QStringList lines;
    for (int w = 0; w < code.size() / 2; ++w) {
        const int word = quint8(code[2 * w + 1]) << 8 | quint8(code[2 * w]);
        if (word != 0xFFFF)
            lines << QStringLiteral("PROGRAM Addr(word) = ") + Hex(w, 4) +
                         QStringLiteral("  Original = ") + Hex(word, 4) +
                         QStringLiteral("   NG = FFFF");
    }
    for (int b = 0; b < data.size(); ++b) {
        if (quint8(data[b]) != 0xFF)
            lines << QStringLiteral("EEPROM  Addr(byte) = ") + Hex(b, 4) +
                         QStringLiteral("  Original = ") + Hex(quint8(data[b]), 2) +
                         QStringLiteral("   NG = FF");
    }
    return lines;
}

TEST_F(EraseThenVerify, ReportsEveryProgrammedWordAndByteAsDiffering) {
    startBoardWithChip(QStringLiteral("AT90S2313"));
    writeBoardSettings(kAt90s2313);
    startToIdle();
    const QString code = ExampleFile(QStringLiteral("at90s2313_blink.hex"));
    const QString data = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    ASSERT_TRUE(openPair(code));
    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOk, 40)) << traceLog().toStdString();

    ASSERT_TRUE(command(QStringLiteral("alt+e"), kEraseDone, 20)) << traceLog().toStdString();
    const SavedChip erased = savedChip(2048, 128);
    EXPECT_EQ(erased.flash, QByteArray(2048, char(0xFF)));
    EXPECT_EQ(erased.eeprom, QByteArray(128, char(0xFF)));

    ASSERT_TRUE(command(QStringLiteral("alt+v"), kVerifyBothNg, 40)) << traceLog().toStdString();
    // The verify window is a child of the main window's work area: the screenshot shows it.
    QThread::msleep(500);
    screenshot(QStringLiteral("report"), mainWindow());

    QFile file(this->file(QStringLiteral("avrvfy.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) {
        return !line.startsWith(QStringLiteral("PROGRAM Addr")) &&
               !line.startsWith(QStringLiteral("EEPROM  Addr"));
    });
    EXPECT_EQ(
        lines.join(u'\n').toStdString(),
        DifferencesFromErased(HexBytes(code, 2048), HexBytes(data, 128)).join(u'\n').toStdString());
}

}  // namespace
}  // namespace e2e
