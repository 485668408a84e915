#include <gtest/gtest.h>

#include <QFile>

// The Help menu opens readme_mireth6.pdf beside the program; the build renders it from
// docs/manual.md with Japanese glyphs embedded.
TEST(Manual, IsRenderedBesideTheProgramWithAJapaneseFont) {
    QFile pdf(QStringLiteral(MIRETH_BINARY_DIR "/bin/readme_mireth6.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the manual was not rendered";
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 20000);
    EXPECT_TRUE(bytes.contains("CJK") || bytes.contains("Gothic") || bytes.contains("Meiryo"))
        << "no font with Japanese glyphs is embedded";
}

// Its English edition, opened by Help when the program runs in English.
TEST(Manual, HasAnEnglishEditionBesideIt) {
    QFile pdf(QStringLiteral(MIRETH_BINARY_DIR "/bin/readme_mireth6_en.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the English manual was not rendered";
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 20000);
}
