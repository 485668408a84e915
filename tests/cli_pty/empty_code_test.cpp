// A code file with no data would only erase the chip, and one without its end record may have
// been cut short: mireth-cli says so before the board hears anything, or beside the result.
#include <QFile>
#include <QJsonArray>

#include "cli_process.h"
#include "support/boardsim_process.h"

namespace {

struct CodeFileCase {
    const char* name;
    QByteArray content;
    QStringList more;  // further arguments
    int code;
    bool boardHears;
    const char* stderrHas;
};

class CodeFileEdges : public CliProcess, public ::testing::WithParamInterface<CodeFileCase> {};

// `content` as the file at `path`.
void Write(const QString& path, const QByteArray& content) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

// Two words and the end record, or the words alone.
const QByteArray kWords = ":040000000C9401005B\r\n";
const QByteArray kEnd = ":00000001FF\r\n";

TEST_P(CodeFileEdges, AreRefusedOrWarnedOf) {
    const CodeFileCase& c = GetParam();
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QString hex = file(QStringLiteral("code.hex"));
    ASSERT_NO_FATAL_FAILURE(Write(hex, c.content));
    const QStringList arguments = QStringList{QStringLiteral("program"), QStringLiteral("--port"),
                                              board.pty, QStringLiteral("--device"),
                                              QStringLiteral("AT90S2313"), QStringLiteral("--hex"),
                                              hex} +
                                  c.more;
    const Run text = run(arguments);
    EXPECT_EQ(text.code, c.code) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(QString::fromUtf8(c.stderrHas))) << text.err.toStdString();
    EXPECT_EQ(!TranscriptLetters(board.transcript).isEmpty(), c.boardHears);
    const Run json = run(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodeFileEdges,
    ::testing::Values(
        CodeFileCase{"NoBytes", "", {}, 2, false, "the file holds no data"},
        CodeFileCase{"EndRecordOnly", kEnd, {}, 2, false, "the file holds no data"},
        CodeFileCase{"EmptyOnPurpose", kEnd, {QStringLiteral("--allow-empty")}, 0, true, ""},
        CodeFileCase{"NoEndRecord", kWords, {}, 0, true, "warning: "},
        CodeFileCase{"Whole", kWords + kEnd, {}, 0, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

using CodeFileWarning = CliProcess;

// The warning names the file, and the JSON report carries it too.
TEST_F(CodeFileWarning, AFileWithoutItsEndRecordIsNamedInTheWarning) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QString hex = file(QStringLiteral("cut.hex"));
    ASSERT_NO_FATAL_FAILURE(Write(hex, kWords));
    const Run json = run({QStringLiteral("program"), QStringLiteral("--json"),
                          QStringLiteral("--port"), board.pty, QStringLiteral("--device"),
                          QStringLiteral("AT90S2313"), QStringLiteral("--hex"), hex});
    EXPECT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonArray warnings = json.json()[QStringLiteral("warnings")].toArray();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].toString().startsWith(hex + QStringLiteral(": no end record")));
}

}  // namespace
