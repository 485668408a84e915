#include "ops_fixture.h"

#include <QFile>

#include "devices/device_selection.h"
#include "image/hex_reader.h"
#include "ops/verify_report.h"
#include "support/example_files.h"

void OpsFixture::selectDevice(int index) {
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device, index);
    devices::ApplyChosenDevice(core);
}

void OpsFixture::loadExample(const QString& name) {
    const QString base = ExampleFile(name);
    core.images.CodeFileName = base + QStringLiteral(".hex");
    core.images.DataFileName = base + QStringLiteral(".eep");
    ASSERT_TRUE(image::ReadCodeHex(core));
    ASSERT_TRUE(image::ReadDataHex(core));
}

boardsim::Chip& OpsFixture::chip() { return board.chip(core.session.DeviceCode); }

std::vector<std::uint16_t> OpsFixture::imageWords() const {
    std::vector<std::uint16_t> words;
    for (int w = 0; w < core.images.FlashWords; ++w)
        words.push_back(static_cast<std::uint16_t>(core.images.FlashImage[2 * w] << 8 |
                                                   core.images.FlashImage[2 * w + 1]));
    return words;
}

std::vector<std::uint8_t> OpsFixture::imageBytes() const {
    return {core.images.EepromImage.begin(),
            core.images.EepromImage.begin() + core.images.EepromBytes};
}

void OpsFixture::programChip() {
    chip().flash = imageWords();
    chip().eeprom = imageBytes();
}

QStringList OpsFixture::reportLines() const {
    QFile file(ops::VerifyReportPath(core.services.ProgramFolder));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString OpsFixture::dialogText() { return views.message.shownText(); }
