#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "hex_lines.h"
#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_texts.h"
#include "update_fixture.h"

namespace {

const QByteArray kEndPacket = Bytes({0xFF, 0xFF, 0xFF, 0xFF});

class FileLoadTest : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        openDialog();
    }
};

TEST_F(FileLoadTest, SendsEachWordHighByteSecondAndEndsWithTheEndPacket) {
    echoEveryPacket();
    runUpdate(
        writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94}), kEndOfFileLine}));

    ASSERT_EQ(line.writes.size(), 3u);
    EXPECT_EQ(line.writes[0], QByteArray("U"));
    EXPECT_EQ(line.writes[1], Bytes({0x00, 0x08, 0x94, 0x0C}));
    EXPECT_EQ(line.writes[2], kEndPacket);
    EXPECT_EQ(core.updateDialog.UpdateReply, Bytes({0xA8}));
    EXPECT_TRUE(status().startsWith(update::kUpdateComplete));
    EXPECT_TRUE(status().endsWith(QStringLiteral("sec")));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].caption, update::kUpdateTitle);
    EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Information);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kUpdateCompleteBox + QStringLiteral("\r\n　"));
    EXPECT_TRUE(line.open) << "the port stays open after the transfer";
    EXPECT_FALSE(comLine.open) << "the main window's port is released until the dialog closes";
}

TEST_F(FileLoadTest, PassesOverTheLoaderItselfAndTheTopWord) {
    echoEveryPacket();
    runUpdate(writeFile(QStringLiteral("fw.hex"),
                        {HexRecordLine(0x3DFE, {0x01, 0x02}),     // word 0x1EFF: sent
                         HexRecordLine(0x3E00, {0x03, 0x04}),     // word 0x1F00: loader
                         HexRecordLine(0x3FBE, {0x05, 0x06}),     // word 0x1FDF: loader
                         HexRecordLine(0x3FC0, {0x07, 0x08}),     // word 0x1FE0: sent
                         HexRecordLine(0x3FFC, {0x09, 0x0A}),     // word 0x1FFE: sent
                         HexRecordLine(0x3FFE, {0x0B, 0x0C})}));  // word 0x1FFF: not

    const std::vector<QByteArray> expected = {Bytes({0x1E, 0xFF, 0x02, 0x01}),
                                              Bytes({0x1F, 0xE0, 0x08, 0x07}),
                                              Bytes({0x1F, 0xFE, 0x0A, 0x09})};
    EXPECT_EQ(packets(), expected);
    EXPECT_EQ(line.writes.back(), kEndPacket);
}

TEST_F(FileLoadTest, ProgressFallsBackToZeroOverTheLoader) {
    echoEveryPacket();
    // Word 0x9E (158 = 2 * 79) moves the bar; the 16 bytes at word 0x1F00 send nothing and
    // bring it back to 0.
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x013C, {0x11, 0x22})}));
    EXPECT_EQ(views.update.progress.value, 0x9E);
    EXPECT_EQ(views.update.progress.maximum, 7936);

    line.writes.clear();
    runUpdate(
        writeFile(QStringLiteral("loader.hex"),
                  {HexRecordLine(0x3E00, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})}));
    EXPECT_TRUE(packets().empty());
    EXPECT_EQ(views.update.progress.value, 0);
}

TEST_F(FileLoadTest, ReportsWholeSecondsOnly) {
    // 1 s after "U", then an echo 58.9 s late: 59.9 s in all.
    line.answer = [&](const QByteArray& written) {
        if (written.size() != 4 || written == kEndPacket) return QByteArray();
        clock.advance(58.9);
        return Bytes({0xA8});
    };
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94})}));
    EXPECT_EQ(status(), update::kUpdateComplete + QStringLiteral("59sec"));
}

TEST_F(FileLoadTest, OddByteCountPairsTheLastByteWithFF) {
    echoEveryPacket();
    runUpdate(writeFile(QStringLiteral("odd.hex"), {HexRecordLine(0x0000, {0x11, 0x22, 0x33})}));
    const std::vector<QByteArray> expected = {Bytes({0x00, 0x00, 0x22, 0x11}),
                                              Bytes({0x00, 0x01, 0xFF, 0x33})};
    EXPECT_EQ(packets(), expected);
}

TEST_F(FileLoadTest, TakesDigitsOfEitherCaseAndSkipsBlankLines) {
    echoEveryPacket();
    runUpdate(writeFile(QStringLiteral("lower.hex"),
                        {HexRecordLine(0x0010, {0x0C, 0x94}).toLower(), QString(),
                         QStringLiteral(":020000020000FC"), kEndOfFileLine}));
    EXPECT_EQ(packets(), std::vector<QByteArray>{Bytes({0x00, 0x08, 0x94, 0x0C})});
    EXPECT_TRUE(status().startsWith(update::kUpdateComplete));
}

TEST_F(FileLoadTest, WrongEchoEndsWithTheRedReport) {
    line.answer = [](const QByteArray& written) {
        return written.size() == 4 ? Bytes({0x05}) : QByteArray();
    };
    runUpdate(
        writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94, 0x0D, 0x94})}));

    EXPECT_EQ(packets().size(), 1u) << "nothing is retried";
    EXPECT_NE(line.writes.back(), kEndPacket);
    EXPECT_TRUE(views.update.noteIsFailure);
    EXPECT_EQ(label3(), update::kFailureLine1 + QStringLiteral("\r\n") + update::kFailureLine2a +
                            update::kFailureLine2b + update::kFailureLine2c +
                            QStringLiteral("\r\n") + update::kFailureLine3 + QStringLiteral("5"));
    EXPECT_TRUE(label3().endsWith(QStringLiteral("error data = 0x5")));
    EXPECT_EQ(status(), update::kUpdateFailed);
    EXPECT_TRUE(views.prompts.boxes.empty());
}

TEST_F(FileLoadTest, MissingEchoReportsAddressAndData) {
    // Word 0x12 holding 0x0A0B: the file has 0B 0A at byte address 0x24.
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0024, {0x0B, 0x0A})}));

    EXPECT_EQ(status(), QStringLiteral("***　アップデート失敗　*** Address=0x12 Data=0xAB"));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].caption, update::kUpdateTitle);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kUpdateFailedBox + QStringLiteral("\r\n　"));
    EXPECT_EQ(views.update.progress.value, 0);
    EXPECT_NE(line.writes.back(), kEndPacket);
    EXPECT_FALSE(views.update.noteIsFailure);
}

TEST_F(FileLoadTest, EchoArrivingJustWithinTwoSecondsIsTaken) {
    line.answer = [&](const QByteArray& written) {
        if (written.size() != 4 || written == kEndPacket) return QByteArray();
        clock.advance(2.0);
        return Bytes({0xA8});
    };
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94})}));
    EXPECT_EQ(line.writes.back(), kEndPacket);
}

TEST_F(FileLoadTest, PortThatGoesAwayEndsWithTheRedReport) {
    line.answer = [&](const QByteArray&) {
        line.broken = true;
        return QByteArray();
    };
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94})}));
    EXPECT_EQ(status(), update::kUpdateFailed);
    EXPECT_TRUE(label3().endsWith(QStringLiteral("error data = 0x--")));
}

struct BadFile {
    const char* what;
    QStringList lines;
    int line;            // the line the report names
    const char* reason;  // what it says of that line
};

class UnusableFileTest : public FileLoadTest, public ::testing::WithParamInterface<BadFile> {};

// Nothing has gone to the board: the report gives the file, the line and the reason instead of
// the warning of a transfer that broke off.
TEST_P(UnusableFileTest, IsRefusedWithItsReasonBeforeAnythingIsSent) {
    const BadFile& bad = GetParam();
    echoEveryPacket();
    const QString path = writeFile(QStringLiteral("bad.hex"), bad.lines);
    runUpdate(path);

    EXPECT_TRUE(line.writes.empty())
        << "the board must not leave its firmware for a file it cannot take";
    const QString where =
        QStringLiteral("%1 行目 : ").arg(bad.line) + QString::fromUtf8(bad.reason);
    EXPECT_EQ(label3(), update::kFileRefused + QStringLiteral("\r\nbad.hex\r\n") + where +
                            QStringLiteral("\r\n") + update::kNothingSent);
    EXPECT_EQ(status(), update::kFileRefused);
    EXPECT_TRUE(views.update.noteIsFailure);
    EXPECT_TRUE(traceText().contains(update::kFileRefused + QStringLiteral("\r\n") + path +
                                     QStringLiteral("\r\n") + where + QStringLiteral("\r\n") +
                                     update::kNothingSent + u'\t'))
        << traceText().toStdString();
    EXPECT_TRUE(views.prompts.boxes.empty());
}

const QString kGood = HexRecordLine(0x0000, {0x0C, 0x94, 0x2A, 0x00});

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(BadFile{"bad checksum",
                              {kGood, QStringLiteral(":020010000C9457")},
                              2,
                              "チェックサムが一致しません"},
                      BadFile{"not a hex digit",
                              {kGood, QStringLiteral(":020010000G94A8")},
                              2,
                              "11 文字目が16進数字ではありません"},
                      BadFile{"short record",
                              {kGood, QStringLiteral(":040010000C94")},
                              2,
                              "データバイト数 4 に対してレコードが短すぎます"},
                      BadFile{"text line",
                              {kGood, QStringLiteral("this is not a HEX file")},
                              2,
                              "行の先頭が「:」ではありません"},
                      BadFile{"odd load address",
                              {HexRecordLine(0x0011, {0x0C, 0x94})},
                              1,
                              "レコードのアドレス 11 が奇数です"},
                      BadFile{"data from 0x8000",
                              {kGood, HexRecordLine(0x7FFE, {0x01, 0x02, 0x03, 0x04})},
                              2,
                              "アドレス 8000 がアップデータの範囲 (0000～7FFF) の外です"},
                      BadFile{"extended address",
                              {QStringLiteral(":020000040001F9"), kGood},
                              2,
                              "アドレス 10000 がアップデータの範囲 (0000～7FFF) の外です"},
                      // Just under 4 GiB: the record must not wrap round onto word 0.
                      BadFile{"record wrapping past 4 GiB",
                              {QStringLiteral(":02000004FFFFFC"),
                               HexRecordLine(0xFFF0, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31})},
                              2,
                              "アドレス FFFFFFF0 がアップデータの範囲 (0000～7FFF) の外です"},
                      // Read no further than the longest line a HEX file may have.
                      BadFile{"line too long",
                              {kGood, QStringLiteral(":") + QString(5000, u'0')},
                              2,
                              "行が長すぎます"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A file with nothing for the loader, or a path that is no readable file, is refused as a whole
// before "U": the board keeps its firmware, and a FIFO without a writer does not hold the open.
TEST_F(FileLoadTest, AFileWithNoDataOrNoFileIsRefusedBeforeAnythingIsSent) {
    echoEveryPacket();
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.hex")));
    QFile zero(folder() + QStringLiteral("zero.hex"));
    ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
    zero.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder() + QStringLiteral("fifo.hex")).constData(), 0600),
              0);
    const struct {
        QString name;
        QString reason;
    } cases[] = {
        {zero.fileName(), QStringLiteral("書き込むデータがありません")},
        {writeFile(QStringLiteral("blank.hex"), {}), QStringLiteral("書き込むデータがありません")},
        {writeFile(QStringLiteral("end.hex"), {kEndOfFileLine}),
         QStringLiteral("書き込むデータがありません")},
        {folder() + QStringLiteral("gone.hex"),
         QStringLiteral("ファイルを開けません : ファイルがありません")},
        {folder() + QStringLiteral("folder.hex"),
         QStringLiteral("ファイルを開けません : フォルダです")},
        {folder() + QStringLiteral("fifo.hex"),
         QStringLiteral(
             "ファイルを開けません : 通常のファイルではありません (パイプ、FIFO、デバイスなど)")},
    };
    for (const auto& c : cases) {
        runUpdate(c.name);
        EXPECT_TRUE(line.writes.empty()) << c.name.toStdString();
        EXPECT_EQ(status(), update::kFileRefused);
        EXPECT_EQ(label3(), update::kFileRefused + QStringLiteral("\r\n") +
                                QFileInfo(c.name).fileName() + QStringLiteral("\r\n") + c.reason +
                                QStringLiteral("\r\n") + update::kNothingSent);
        EXPECT_TRUE(views.prompts.boxes.empty());
    }
}

// The reply of a version query is still held when the file is refused; it has nothing to do with
// the file and must not appear as the board's answer.
TEST_F(FileLoadTest, ARefusalNeverShowsALeftoverReplyAsErrorData) {
    line.answer = [](const QByteArray& written) {
        return written == "?" ? QByteArray("ZT-KOR415 V6.38ABCDE") : QByteArray();
    };
    views.update.port = QStringLiteral("1");
    update::ReadLoaderVersion(core);
    ASSERT_FALSE(core.updateDialog.UpdateReply.isEmpty());
    line.writes.clear();

    runUpdate(writeFile(QStringLiteral("bad.hex"), {kGood, QStringLiteral(":020010000C9457")}));
    EXPECT_TRUE(line.writes.empty());
    EXPECT_FALSE(label3().contains(QStringLiteral("error data")));
    EXPECT_FALSE(label3().contains(update::kFailureLine1));
}

}  // namespace
