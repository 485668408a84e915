/*
 * Runs the real mireth-cli binary against simulated boards and collects what it prints. SetUp()
 * prepares an environment that points into the test's temporary folder, and start() hands that
 * environment to each CLI process. A board has to be started first, because its pty is what a test
 * passes as the port. finish() then waits for the CLI, gathers exit code and output, and checks
 * JSON output against the schema. TearDown() stops the boards.
 */
#include "cli_process.h"

#include <QJsonDocument>

#include "support/boardsim_process.h"

void CliProcess::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    // No display of any kind: the CLI needs none.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env_.remove(QString::fromLatin1(name));
}

// Changes only env_, which start() hands to a new process; a run already started keeps its locale.
void CliProcess::setLocale(const QString& lang) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env_.remove(QString::fromLatin1(name));
    env_.insert(QStringLiteral("LANG"), lang);
}

// A board gets five seconds to end by itself after terminate() before it is killed, so one that
// hangs cannot hold up the tests that follow.
void CliProcess::TearDown() {
    for (Board& board : boards_) {
        board.process->terminate();
        if (!board.process->waitForFinished(5000)) board.process->kill();
    }
}

CliProcess::Board& CliProcess::startBoard(const QStringList& arguments) {
    return startBoardKeepingChipsIn(QStringLiteral("--state"), arguments);
}

CliProcess::Board& CliProcess::startBoardWithSocket(const QStringList& arguments) {
    return startBoardKeepingChipsIn(QStringLiteral("--socket"), arguments);
}

CliProcess::Board& CliProcess::startBoardKeepingChipsIn(const QString& chipSwitch,
                                                        const QStringList& arguments) {
    // The number of boards so far makes the name unique: the first board gets board0 and
    // board0.txt, the second board1 and board1.txt.
    const QString name = QStringLiteral("board%1").arg(boards_.size());
    Board board;
    board.chipFolder = dir_.filePath(name);
    board.transcript = dir_.filePath(name + QStringLiteral(".txt"));
    board.process = std::make_unique<QProcess>();
    board.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString why;
    board.pty =
        StartBoardsim(*board.process,
                      arguments + QStringList{chipSwitch, board.chipFolder,
                                              QStringLiteral("--transcript"), board.transcript},
                      why);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. A board that
    // failed to start is still stored, with an empty pty.
    EXPECT_FALSE(board.pty.isEmpty()) << why.toStdString();
    boards_.push_back(std::move(board));
    return boards_.back();
}

std::unique_ptr<QProcess> CliProcess::start(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env_);
    process->setWorkingDirectory(dir_.path());
    process->start(QStringLiteral(MIRETH_BINARY_DIR "/bin/mireth-cli"), arguments);
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
}

CliProcess::Run CliProcess::finish(QProcess& process) {
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        ADD_FAILURE() << "mireth-cli did not end";
    }
    // exitCode() means nothing after a crash or a kill, so those give -1. A run that dies from a
    // signal thus differs from one that handles it and exits with 130.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    // Applies to every run that prints JSON, so tests get the schema check without asking for it.
    if (result.out.startsWith(u'{')) ExpectValidReports(result.out);
    return result;
}

// Every JSON object mireth-cli prints is checked against the published schema, by the
// jsonschema package rather than by checks of our own.
void CliProcess::ExpectValidReports(const QString& out) {
    static const char* const kValidate =
        "import json, sys, jsonschema\n"
        "validator = jsonschema.Draft202012Validator(json.load(open(sys.argv[1])))\n"
        "for line in sys.stdin:\n"
        "    if line.strip():\n"
        "        validator.validate(json.loads(line))\n";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kValidate),
                  QStringLiteral(MIRETH_SOURCE_DIR "/docs/mireth-cli-report.schema.json")});
    ASSERT_TRUE(python.waitForStarted()) << "python3 is needed to check the JSON reports";
    python.write(out.toUtf8());
    // The script reads stdin to its end; without this it would wait for more lines until the
    // timeout below.
    python.closeWriteChannel();
    python.waitForFinished(60000);
    // A report that breaks the schema raises an exception in the script, so python3 exits with a
    // nonzero code and its traceback is shown here.
    EXPECT_EQ(python.exitCode(), 0)
        << out.toStdString() << python.readAllStandardError().toStdString();
}

// The temporary unique_ptr lives until the full expression ends, so the process outlasts finish().
CliProcess::Run CliProcess::run(const QStringList& arguments) { return finish(*start(arguments)); }

QJsonObject CliProcess::Run::json() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}
