#include <QFile>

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
    EXPECT_EQ(update::dialog().UpdateReply, Bytes({0xA8}));
    EXPECT_TRUE(status().startsWith(update::kUpdateComplete));
    EXPECT_TRUE(status().endsWith(QStringLiteral("sec")));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].caption, update::kUpdateTitle);
    EXPECT_EQ(views.prompts.boxes[0].icon, MessageIcon::Information);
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

TEST_F(FileLoadTest, FileWithoutDataRecordsSendsEntryPauseAndEndPacket) {
    echoEveryPacket();
    const QString path = writeFile(QStringLiteral("empty.hex"), {kEndOfFileLine});
    double entryTime = 0;
    double endTime = 0;
    line.answer = [&](const QByteArray& written) {
        (written == "U" ? entryTime : endTime) = clock.now();
        return QByteArray();
    };
    runUpdate(path);

    ASSERT_EQ(line.writes.size(), 2u);
    EXPECT_EQ(line.writes[0], QByteArray("U"));
    EXPECT_EQ(line.writes[1], kEndPacket);
    EXPECT_GE(endTime - entryTime, 1.0);
    EXPECT_EQ(status(), update::kUpdateComplete + QStringLiteral("1sec"));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kUpdateCompleteBox + QStringLiteral("\r\n　"));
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
};

class UnusableFileTest : public FileLoadTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnusableFileTest, FailsBeforeAnythingIsSent) {
    echoEveryPacket();
    const QString path = writeFile(QStringLiteral("bad.hex"), GetParam().lines);
    runUpdate(path);

    EXPECT_TRUE(line.writes.empty())
        << "the board must not leave its firmware for a file it cannot take";
    EXPECT_EQ(status(), update::kUpdateFailed);
    EXPECT_TRUE(views.update.noteIsFailure);
    EXPECT_TRUE(label3().endsWith(QStringLiteral("error data = 0x--")));
    EXPECT_TRUE(views.prompts.boxes.empty());
}

const QString kGood = HexRecordLine(0x0000, {0x0C, 0x94, 0x2A, 0x00});

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(BadFile{"bad checksum", {kGood, QStringLiteral(":020010000C9457")}},
                      BadFile{"not a hex digit", {kGood, QStringLiteral(":020010000G94A8")}},
                      BadFile{"short record", {kGood, QStringLiteral(":040010000C94")}},
                      BadFile{"text line", {kGood, QStringLiteral("this is not a HEX file")}},
                      BadFile{"odd load address", {HexRecordLine(0x0011, {0x0C, 0x94})}},
                      BadFile{"data from 0x8000",
                              {kGood, HexRecordLine(0x7FFE, {0x01, 0x02, 0x03, 0x04})}},
                      BadFile{"extended address", {QStringLiteral(":020000040001F9"), kGood}}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(FileLoadTest, FileThatCannotBeOpenedFailsBeforeAnythingIsSent) {
    runUpdate(folder() + QStringLiteral("gone.hex"));
    EXPECT_TRUE(line.writes.empty());
    EXPECT_EQ(status(), update::kUpdateFailed);
    EXPECT_TRUE(label3().endsWith(QStringLiteral("error data = 0x--")));
}

TEST_F(FileLoadTest, ReportNamesTheLastReplyByteOfTheDialog) {
    update::dialog().UpdateReply = Bytes({0x5A, 0x54});
    runUpdate(folder() + QStringLiteral("gone.hex"));
    EXPECT_TRUE(label3().endsWith(QStringLiteral("error data = 0x5A")));
}

}  // namespace
