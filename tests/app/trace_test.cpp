#include "common/trace.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>

#include "support/core_fixture.h"

namespace {
const QString kStamp = QStringLiteral("\t\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2}\r\n");

class TraceTest : public CoreFixture {};

TEST_F(TraceTest, EntriesCarryTheTextATabAndTheDateAndTime) {
    const struct {
        QString text;
        QString pattern;
    } cases[] = {
        {QString(), QStringLiteral("^") + kStamp + u'$'},
        {QStringLiteral("一行目\r\n二行目"), QStringLiteral("^一行目\r\n二行目") + kStamp + u'$'},
    };
    for (const auto& c : cases) {
        QFile::remove(common::TraceFilePath(core));
        common::TraceLine(core, views::Panel::Message, c.text);
        EXPECT_TRUE(QRegularExpression(c.pattern).match(traceText()).hasMatch())
            << traceText().toStdString();
        EXPECT_EQ(views.status.text(views::Panel::Message), c.text);
    }
}

TEST_F(TraceTest, LogIsCompleteAfterEveryCallAndPanelsAreSeparate) {
    common::TraceLine(core, views::Panel::Message, QStringLiteral("a"));
    EXPECT_TRUE(traceText().startsWith(QStringLiteral("a\t")));
    common::TraceLine(core, views::Panel::Firmware, QStringLiteral("ZT-KOR415  V6.38"));
    EXPECT_EQ(traceText().count(QStringLiteral("\r\n")), 2);
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("a"));
    EXPECT_EQ(views.status.text(views::Panel::Firmware), QStringLiteral("ZT-KOR415  V6.38"));
}

TEST_F(TraceTest, StartMarkerIsAnEmptyLineThenTheMarker) {
    common::TraceLine(core, views::Panel::Message, QStringLiteral("x"));
    common::TraceStartMarker(core);
    const QRegularExpression marker(QStringLiteral("^x") + kStamp +
                                    QStringLiteral("\r\n>>>>> START <<<<<") + kStamp + u'$');
    EXPECT_TRUE(marker.match(traceText()).hasMatch()) << traceText().toStdString();
}

TEST_F(TraceTest, AnUnwritableLogIsSaidOnceWithItsReason) {
    core.services.ProgramFolder = folder() + QStringLiteral("missing/");
    common::TraceLine(core, views::Panel::Message, QStringLiteral("first"));
    const QString note = views.status.text(views::Panel::Message);
    EXPECT_TRUE(
        note.startsWith(common::TraceFilePath(core) + QStringLiteral(" を書き込めませんでした : ")))
        << note.toStdString();
    EXPECT_GT(note.size(), common::CannotWriteText(common::TraceFilePath(core), QString()).size());
    common::TraceLine(core, views::Panel::Message, QStringLiteral("still shown"));
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("still shown"));
    EXPECT_FALSE(QFile::exists(common::TraceFilePath(core)));
}

// What a run may start afresh: an empty file or one holding stamped trace lines, nothing else.
TEST_F(TraceTest, ATraceLogIsKnownByItsStampedLines) {
    common::TraceLine(core, views::Panel::Message, QStringLiteral("an earlier run"));
    EXPECT_TRUE(common::IsTraceLog(common::TraceFilePath(core)));
    const struct {
        const char* name;
        QByteArray bytes;
        bool traceLog;
    } cases[] = {
        {"empty.txt", QByteArray(), true},
        {"chip.hex", QByteArrayLiteral(":020000000C94\r\n:00000001FF\r\n"), false},
        {"notes.txt", QByteArrayLiteral("a\t2027/01/04\r\n"), false},
    };
    for (const auto& c : cases) {
        QFile file(folder() + QString::fromLatin1(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(common::IsTraceLog(file.fileName()), c.traceLog) << c.name;
    }
    EXPECT_FALSE(common::IsTraceLog(QStringLiteral("/dev/null")));
    EXPECT_FALSE(common::IsTraceLog(folder() + QStringLiteral("missing.txt")));
}

TEST_F(TraceTest, DeleteRemovesAnOldLogAndIgnoresAMissingOne) {
    common::TraceLine(core, views::Panel::Message, QStringLiteral("old run"));
    common::DeleteTraceLog(core);
    EXPECT_FALSE(QFile::exists(common::TraceFilePath(core)));
    common::DeleteTraceLog(core);
    common::TraceLine(core, views::Panel::Message, QStringLiteral("new"));
    EXPECT_TRUE(traceText().startsWith(QStringLiteral("new\t")));
}
}  // namespace
