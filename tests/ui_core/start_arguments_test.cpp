#include "actions/start_arguments.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using Kind = actions::StartArguments::Kind;

TEST(StartArguments, AFileIsTakenAsAnAbsolutePathAndNoneIsARunAsBefore) {
    const actions::StartArguments none = actions::ReadStartArguments({});
    EXPECT_EQ(none.kind, Kind::Run);
    EXPECT_TRUE(none.file.isEmpty());

    const actions::StartArguments relative =
        actions::ReadStartArguments({QStringLiteral("examples/at90s2313_blink.hex")});
    EXPECT_EQ(relative.kind, Kind::Run);
    EXPECT_EQ(relative.file,
              QDir::current().absoluteFilePath(QStringLiteral("examples/at90s2313_blink.hex")));
    // After "--" a name that starts with a dash is a file.
    const actions::StartArguments dashed =
        actions::ReadStartArguments({QStringLiteral("--"), QStringLiteral("-x.hex")});
    EXPECT_EQ(dashed.kind, Kind::Run);
    EXPECT_EQ(dashed.file, QDir::current().absoluteFilePath(QStringLiteral("-x.hex")));
}

TEST(StartArguments, HelpAndVersionAnswerEvenBesideWordsOnlyQtKnows) {
    const struct {
        QStringList arguments;
        Kind kind;
        const char* start;
    } cases[] = {
        {{"--help"}, Kind::Help, "Usage: mireth [OPTION]... [FILE]\n"},
        {{"-h"}, Kind::Help, "Usage: mireth"},
        {{"-platform", "offscreen", "--help"}, Kind::Help, "Usage: mireth"},
        {{"--version"}, Kind::Version, "mireth 6.5.5\n"},
        {{"-v", "prog.hex"}, Kind::Version, "mireth 6.5.5\n"},
    };
    for (const auto& c : cases) {
        const actions::StartArguments read = actions::ReadStartArguments(c.arguments);
        EXPECT_EQ(read.kind, c.kind) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(read.text.startsWith(QString::fromUtf8(c.start))) << read.text.toStdString();
    }
    EXPECT_TRUE(actions::ReadStartArguments({QStringLiteral("--version")})
                    .text.contains(QStringLiteral("GPL-3.0-or-later")));
}

TEST(StartArguments, UnknownOptionsASecondFileAndAnEmptyNameAreRefusedSayingWhy) {
    const struct {
        QStringList arguments;
        const char* why;
    } cases[] = {
        {{"--lang-typo"}, "lang-typo"},
        {{"a.hex", "b.hex"}, "one file at most"},
        {{""}, "empty"},
    };
    for (const auto& c : cases) {
        const actions::StartArguments read = actions::ReadStartArguments(c.arguments);
        EXPECT_EQ(read.kind, Kind::Refused) << c.why;
        EXPECT_TRUE(read.text.contains(QString::fromUtf8(c.why))) << read.text.toStdString();
    }
}

}  // namespace
