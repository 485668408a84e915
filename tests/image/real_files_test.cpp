#include <QDir>
#include <QFile>
#include <random>

#include "image/hex_reader.h"
#include "image/images.h"
#include "image_fixture.h"
#include "srec_tool.h"

namespace {

// Files made by real tools (avr-gcc with avr-objcopy in examples/, srec_cat here) load exactly
// as srec_cat reads them.
class RealFiles : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        if (!SrecCatInstalled()) GTEST_SKIP() << "srec_cat (package srecord) is not installed";
    }

    void expectCodeLikeSrecCat(const QString& file) {
        core.images.CodeFileName = file;
        ASSERT_TRUE(image::ReadCodeHex(core))
            << views.status.text(views::Panel::Message).toStdString();
        QString errors;
        const QByteArray bytes = SrecCatBinary(file, 0x10000, &errors);
        ASSERT_EQ(bytes.size(), 0x10000) << errors.toStdString();
        for (int a = 0; a < 0x10000; ++a)
            ASSERT_EQ(core.images.FlashImage[a ^ 1], static_cast<std::uint8_t>(bytes[a]))
                << file.toStdString() << " file address " << a;
    }
    void expectDataLikeSrecCat(const QString& file) {
        core.images.DataFileName = file;
        ASSERT_TRUE(image::ReadDataHex(core))
            << views.status.text(views::Panel::Message).toStdString();
        QString errors;
        const QByteArray bytes = SrecCatBinary(file, image::Images::EepromImageSize, &errors);
        ASSERT_EQ(bytes.size(), image::Images::EepromImageSize) << errors.toStdString();
        for (int a = 0; a < image::Images::EepromImageSize; ++a)
            ASSERT_EQ(core.images.EepromImage[a], static_cast<std::uint8_t>(bytes[a]))
                << file.toStdString() << " address " << a;
    }
    QString randomBinary(const char* name, int size, unsigned seed) {
        std::mt19937 random(seed);
        QByteArray bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(RealFiles, AvrGccExamplesLoadAsSrecCatReadsThem) {
    const QDir examples(QStringLiteral(MIRETH_SOURCE_DIR "/examples"));
    const QStringList code = examples.entryList({QStringLiteral("*.hex")}, QDir::Files);
    const QStringList data = examples.entryList({QStringLiteral("*.eep")}, QDir::Files);
    if (code.isEmpty()) GTEST_SKIP() << "no example firmware in examples/";
    for (const QString& name : code) {
        image::ClearFlashImage(core.images);
        expectCodeLikeSrecCat(examples.filePath(name));
    }
    for (const QString& name : data) {
        image::ClearEepromImage(core.images);
        expectDataLikeSrecCat(examples.filePath(name));
    }
}

TEST_F(RealFiles, SrecCatOutputInItsVariousShapesLoadsAsItReadsIt) {
    const QString flash = randomBinary("flash.bin", 0x10000, 7);
    const QString eeprom = randomBinary("eeprom.bin", image::Images::EepromImageSize, 8);
    const QString part = randomBinary("part.bin", 300, 9);
    const struct {
        const char* file;
        QStringList input;
        QStringList format;
        bool code;
    } cases[] = {
        // A full 64 KiB with the extended linear address record srec_cat puts first.
        {"full.hex", {flash, QStringLiteral("-Binary")}, {QStringLiteral("-Intel")}, true},
        // Long records with CR LF line ends, up to the last EEPROM index.
        {"long.eep",
         {eeprom, QStringLiteral("-Binary")},
         {QStringLiteral("-Intel"), QStringLiteral("-Output_Block_Size=255"),
          QStringLiteral("-Line_Termination=CRLF")},
         false},
        // Blocks with gaps, records of odd lengths.
        {"sparse.hex",
         {part, QStringLiteral("-Binary"), QStringLiteral("-offset"), QStringLiteral("0x101"), part,
          QStringLiteral("-Binary"), QStringLiteral("-offset"), QStringLiteral("0x2003")},
         {QStringLiteral("-Intel"), QStringLiteral("-Output_Block_Size=13")},
         true},
        {"segment.eep",
         {part, QStringLiteral("-Binary"), QStringLiteral("-offset"), QStringLiteral("0x10")},
         {QStringLiteral("-Intel"), QStringLiteral("-address-length=2")},
         false},
    };
    for (const auto& c : cases) {
        const QString out = path(c.file);
        QString errors;
        ASSERT_TRUE(SrecCat(c.input + QStringList{QStringLiteral("-o"), out} + c.format, &errors))
            << c.file << " " << errors.toStdString();
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
        if (c.code)
            expectCodeLikeSrecCat(out);
        else
            expectDataLikeSrecCat(out);
    }
}

TEST_F(RealFiles, AnEepromFileLeftAtTheToolchainsAddressLoadsFromZero) {
    const QString part = randomBinary("eeprom.bin", 300, 10);
    const QString out = path("unmoved.eep");
    QString errors;
    ASSERT_TRUE(
        SrecCat({part, QStringLiteral("-Binary"), QStringLiteral("-offset"),
                 QStringLiteral("0x810000"), QStringLiteral("-o"), out, QStringLiteral("-Intel")},
                &errors))
        << errors.toStdString();
    core.images.DataFileName = out;
    ASSERT_TRUE(image::ReadDataHex(core)) << views.status.text(views::Panel::Message).toStdString();
    QFile source(part);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    for (int a = 0; a < bytes.size(); ++a)
        ASSERT_EQ(core.images.EepromImage[a], static_cast<std::uint8_t>(bytes[a]))
            << "address " << a;
    EXPECT_EQ(core.images.EepromImage[bytes.size()], 0xFF);
}

}  // namespace
