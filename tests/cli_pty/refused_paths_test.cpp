// Paths the run must not use: a trace log or an output that would replace what is not ours, an
// input that is no regular file, an update file with nothing in it. Each is refused with exit 2
// before the board hears anything, and what was at the path stays.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "cli_process.h"
#include "support/boardsim_process.h"

namespace {

struct RefusedPath {
    // Becomes the test's name, so it has to be unique and made of letters and digits. "Locked" in
    // it also has a meaning: such rows are skipped for root.
    const char* name;
    QStringList arguments;  // "PORT" stands for the board's terminal, "DIR/" for the test folder
    const char* says;       // part of stderr
};

class RefusedPaths : public CliProcess, public ::testing::WithParamInterface<RefusedPath> {
protected:
    // Builds the whole set of paths anew for each row, so no row depends on what another has done.
    // The base class goes first, as file() is used from the next line on.
    void SetUp() override {
        CliProcess::SetUp();
        writeFile(QStringLiteral("chip.hex"), kChipHex);
        writeFile(QStringLiteral("empty.hex"), QByteArray());
        writeFile(QStringLiteral("end.hex"), QByteArrayLiteral(":00000001FF\r\n"));
        ASSERT_TRUE(QDir(file(QString())).mkdir(QStringLiteral("folder.hex")));
        // Gets in the way of the data file that belongs to --out pair.hex, while pair.hex itself
        // stays free.
        ASSERT_TRUE(QDir(file(QString())).mkdir(QStringLiteral("pair.eep")));
        // A device behind an ordinary name: writes to it would seem to succeed and the data would
        // be lost, so the check has to follow the link.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), file(QStringLiteral("null.hex"))));
        // A plain open of a FIFO blocks until the other end is opened, so the run must look at the
        // file's type before opening it or the test would hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("fifo.hex"))).constData(), 0600),
                  0);
        ASSERT_TRUE(QDir(file(QString())).mkdir(QStringLiteral("locked")));
        // The folder can be listed and entered, but no file can be created in it.
        QFile::setPermissions(file(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // ASSERT_TRUE only returns from this helper; SetUp carries on after a failure here. The file
    // is flushed and closed when f goes out of scope.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytesOf(const QString& name) {
        QFile f(file(name));
        // A file that is gone gives an empty array, which differs from kChipHex, so deletion is
        // caught as well as a change.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Neither a trace log nor a clean HEX record; only its exact bytes matter, as the test
    // compares them after the run.
    static inline const QByteArray kChipHex = QByteArrayLiteral(":020000000C94-old\r\n");
};

TEST_P(RefusedPaths, AreRefusedBeforeTheBoardHearsAnythingAndLeftAsTheyWere) {
    const RefusedPath& r = GetParam();
    // Permission bits do not stop root, so the locked folder would accept the file and nothing
    // would be refused.
    if (::geteuid() == 0 && QString::fromUtf8(r.name).contains(QStringLiteral("Locked")))
        GTEST_SKIP() << "root writes into any folder";
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    QStringList arguments = r.arguments;
    // Works on a copy, since the row is const. The match is case-sensitive, so the option --port
    // stays as it is. PORT is replaced first, so that a test folder whose path contains those
    // letters is not changed.
    arguments.replaceInStrings(QStringLiteral("PORT"), board.pty);
    arguments.replaceInStrings(QStringLiteral("DIR/"), file(QString()) + u'/');
    const Run result = run(arguments);
    EXPECT_EQ(result.code, 2) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(r.says))) << result.err.toStdString();
    EXPECT_TRUE(TranscriptLetters(board.transcript).isEmpty());
    // Checked for every row, not only for those that name chip.hex.
    EXPECT_EQ(bytesOf(QStringLiteral("chip.hex")), kChipHex);
    // Only its existence is checked, as reading a FIFO with no writer could block.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("fifo.hex"))).exists());
}

// Puts the command, port and device in front of a row's own options. The firmware-update rows
// spell out their list instead, because they pass no --device.
QStringList On(const char* command, QStringList more) {
    return QStringList{QString::fromUtf8(command), QStringLiteral("--port"), QStringLiteral("PORT"),
                       QStringLiteral("--device"), QStringLiteral("AT90S2313")} +
           more;
}

// Each row adds one test. The expected texts are only parts of stderr and may break off in the
// middle of a sentence. /dev/stdin has no DIR/ in front and so reaches the run unchanged. In
// OutUnderAFile the parent is the ordinary file chip.hex, and OutWhoseDataFileIsAFolder is refused
// for pair.eep although the argument names pair.hex.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPaths,
    ::testing::Values(
        RefusedPath{"TraceOntoACodeFile",
                    On("detect", {QStringLiteral("--trace"), QStringLiteral("DIR/chip.hex")}),
                    "chip.hex: not a trace log of Mireth; it is left as it is"},
        RefusedPath{"TraceOntoAFifo",
                    On("detect", {QStringLiteral("--trace"), QStringLiteral("DIR/fifo.hex")}),
                    "fifo.hex: cannot write there (通常のファイルではありません"},
        RefusedPath{"TraceIntoALockedFolder",
                    On("detect", {QStringLiteral("--trace"), QStringLiteral("DIR/locked/t.txt")}),
                    "locked/t.txt: cannot write there (フォルダ "},
        RefusedPath{"OutOntoALinkToADevice",
                    On("read", {QStringLiteral("--out"), QStringLiteral("DIR/null.hex")}),
                    "null.hex: cannot write there (通常のファイルではありません"},
        RefusedPath{"OutIntoALockedFolder",
                    On("read", {QStringLiteral("--out"), QStringLiteral("DIR/locked/c.hex")}),
                    "locked/c.hex: cannot write there (フォルダ "},
        RefusedPath{"OutUnderAFile",
                    On("read", {QStringLiteral("--out"), QStringLiteral("DIR/chip.hex/c.hex")}),
                    "chip.hex はフォルダではありません"},
        RefusedPath{"OutOntoAFolder",
                    On("read", {QStringLiteral("--out"), QStringLiteral("DIR/folder.hex")}),
                    "folder.hex: cannot write there (フォルダです)"},
        RefusedPath{"OutWhoseDataFileIsAFolder",
                    On("read", {QStringLiteral("--out"), QStringLiteral("DIR/pair.hex")}),
                    "pair.eep: cannot write there (フォルダです)"},
        RefusedPath{"CodeFromAFifo",
                    On("program", {QStringLiteral("--hex"), QStringLiteral("DIR/fifo.hex")}),
                    "ファイルを開けません : 通常のファイルではありません"},
        RefusedPath{"CodeFromStandardInput",
                    On("program", {QStringLiteral("--hex"), QStringLiteral("/dev/stdin")}),
                    "ファイルを開けません : 通常のファイルではありません"},
        RefusedPath{"DataFromALinkToADevice",
                    On("verify", {QStringLiteral("--eep"), QStringLiteral("DIR/null.hex")}),
                    "ファイルを開けません : 通常のファイルではありません"},
        RefusedPath{"DataFromAFolder",
                    On("verify", {QStringLiteral("--eep"), QStringLiteral("DIR/folder.hex")}),
                    "ファイルを開けません : フォルダです"},
        RefusedPath{"CodeThatIsMissing",
                    On("program", {QStringLiteral("--hex"), QStringLiteral("DIR/gone.hex")}),
                    "ファイルを開けません : ファイルがありません"},
        RefusedPath{
            "UpdateFileOfNoBytes",
            {QStringLiteral("firmware-update"), QStringLiteral("--port"), QStringLiteral("PORT"),
             QStringLiteral("--hex"), QStringLiteral("DIR/empty.hex")},
            "書き込むデータがありません"},
        RefusedPath{
            "UpdateFileOfAnEndRecordOnly",
            {QStringLiteral("firmware-update"), QStringLiteral("--port"), QStringLiteral("PORT"),
             QStringLiteral("--hex"), QStringLiteral("DIR/end.hex")},
            "書き込むデータがありません"},
        RefusedPath{
            "UpdateFileFromAFifo",
            {QStringLiteral("firmware-update"), QStringLiteral("--port"), QStringLiteral("PORT"),
             QStringLiteral("--hex"), QStringLiteral("DIR/fifo.hex")},
            "ファイルを開けません : 通常のファイルではありません"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
