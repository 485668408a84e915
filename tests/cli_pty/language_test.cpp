// mireth-cli's language: --lang for one run, the locale otherwise. The JSON's tokens and the
// chip's bytes do not depend on it.
#include "cli_process.h"
#include "support/saved_chip.h"

namespace {

using CliLanguage = CliProcess;

// The two constants differ only in the first word and its spacing: a full-width space (U+3000)
// follows it here, two ASCII spaces in the English text. A changed result line has to be changed
// in both.
const QString kVerifyOkJapanese = QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK");
const QString kVerifyOkEnglish = QStringLiteral("Verify  FLASH : OK / EEPROM : OK");

QStringList ProgramExample(const QString& pty) {
    return {QStringLiteral("program"),
            QStringLiteral("--port"),
            pty,
            QStringLiteral("--device"),
            QStringLiteral("AT90S2313"),
            QStringLiteral("--hex"),
            ExampleFile(QStringLiteral("at90s2313_blink.hex")),
            QStringLiteral("--eep"),
            ExampleFile(QStringLiteral("at90s2313_blink.eep"))};
}

// Looks at single UTF-16 units in three ranges: kana with CJK punctuation, the common ideographs,
// and the full-width and half-width forms. One hit is enough, so even a lone full-width space
// (U+3000) left in an English text counts as Japanese.
bool HasJapanese(const QString& text) {
    for (const QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x30FF) ||
            (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

TEST_F(CliLanguage, LangEnPrintsEnglishResultsWithTheSameTokens) {
    // Under this same locale a run without --lang answers in Japanese, as the next test shows, so
    // the English below can come from the option alone.
    setLocale(QStringLiteral("C"));
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    // Here the option stands before the command with its value as a separate argument; the JSON
    // run below puts it last, as --lang=en. Both places and both spellings must work.
    const Run program = run(QStringList{QStringLiteral("--lang"), QStringLiteral("en")} +
                            ProgramExample(board.pty));
    ASSERT_EQ(program.code, 0) << program.err.toStdString();
    // Only the end is compared, so other output may come before the result line, but nothing may
    // follow its newline.
    EXPECT_TRUE(program.out.endsWith(kVerifyOkEnglish + u'\n')) << program.out.toStdString();
    EXPECT_TRUE(program.err.contains(QStringLiteral("Programmer found on COM1.")))
        << program.err.toStdString();
    // Both streams are joined, so one untranslated text in either of them fails the test.
    EXPECT_FALSE(HasJapanese(program.out + program.err))
        << (program.out + program.err).toStdString();
    const SavedChip chip = ReadSavedChip(board.chipFolder, 2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(ExampleFile(QStringLiteral("at90s2313_blink.hex")), 2048));

    const Run json = run(ProgramExample(board.pty) +
                         QStringList{QStringLiteral("--json"), QStringLiteral("--lang=en")});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject report = json.json();
    EXPECT_EQ(report[QStringLiteral("command")].toString(), QStringLiteral("program"));
    EXPECT_EQ(report[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    // The message is the one translated field checked here; command and status above keep their
    // fixed tokens.
    EXPECT_EQ(report[QStringLiteral("message")].toString(), kVerifyOkEnglish);
}

TEST_F(CliLanguage, WithoutLangUnderTheCLocaleTheTextsAreJapanese) {
    setLocale(QStringLiteral("C"));
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const Run program = run(ProgramExample(board.pty));
    ASSERT_EQ(program.code, 0) << program.err.toStdString();
    EXPECT_TRUE(program.out.endsWith(kVerifyOkJapanese + u'\n')) << program.out.toStdString();
    EXPECT_TRUE(program.err.contains(QStringLiteral("ライターを COM1に検出しました。")));
}

// No board is started, since the devices command is given no port. Even with the language refused,
// --json must still yield a parsable report, and stderr must name the rejected value.
TEST_F(CliLanguage, AnUnknownLanguageIsAUsageError) {
    setLocale(QStringLiteral("C"));
    const Run refused = run({QStringLiteral("--lang"), QStringLiteral("fr"),
                             QStringLiteral("devices"), QStringLiteral("--json")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.json()[QStringLiteral("status")].toString(), QStringLiteral("usage-error"));
    EXPECT_TRUE(refused.err.contains(QStringLiteral("fr"))) << refused.err.toStdString();
}

}  // namespace
