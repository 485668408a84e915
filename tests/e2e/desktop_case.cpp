#include "desktop_case.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <cstdio>

#include "close_request.h"
#include "program_texts.h"
#include "support/boardsim_process.h"

namespace e2e {

namespace {
const QString kScreenshots = QStringLiteral(MIRETH_BINARY_DIR "/e2e-screenshots");

QString caseName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name());
}
}  // namespace

void DesktopCase::SetUp() {
    ASSERT_TRUE(dir.isValid());
    programFolder = dir.filePath(QStringLiteral("program"));
    chipFolder = dir.filePath(QStringLiteral("chip"));
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    for (const QString& folder : {programFolder, chipFolder, config, runtime})
        ASSERT_TRUE(QDir().mkpath(folder));
    // Qt refuses a runtime folder that others may read; the single-instance lock lives there.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString copy = file(QStringLiteral("mireth"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIRETH_BINARY_DIR "/bin/mireth"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString why;
    if (!startDisplay(why)) {
        // In CI the suite must run: there a missing virtual display is a failure, not a skip.
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "Xvfb cannot start: " << why.toStdString();
        GTEST_SKIP() << "Xvfb cannot start (" << why.toStdString()
                     << "): the end-to-end cases need a virtual display";
    }

    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    // The C locale, where the program speaks Japanese unless its settings say otherwise.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) env.remove(QLatin1String(name));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
}

void DesktopCase::TearDown() {
    if (!display.isEmpty() && program.state() == QProcess::Running)
        screenshot(QStringLiteral("end"));
    stop(program);
    stop(board);
    stop(xvfb);
}

bool DesktopCase::startDisplay(QString& why) {
    // -displayfd picks a free display number and prints it, so parallel cases never collide.
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1600x900x24"), QStringLiteral("-dpi"),
                QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted(10000)) {
        why = xvfb.errorString();
        return false;
    }
    const QDeadlineTimer deadline(15000);
    QByteArray out;
    while (!out.contains('\n') && !deadline.hasExpired() && xvfb.state() == QProcess::Running) {
        xvfb.waitForReadyRead(100);
        out += xvfb.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        why = QString::fromLocal8Bit(xvfb.readAllStandardError()).trimmed();
        if (why.isEmpty()) why = QStringLiteral("no display number");
        return false;
    }
    display = u':' + QString::number(number);
    return true;
}

void DesktopCase::startBoard(const QStringList& arguments) {
    board.setProcessEnvironment(env);
    QString why;
    boardPort = StartBoardsim(board, arguments, why);
    ASSERT_FALSE(boardPort.isEmpty()) << why.toStdString();
}

void DesktopCase::startBoardWithChip(const QString& device, const QStringList& more) {
    startBoard(
        QStringList{QStringLiteral("--device"), device, QStringLiteral("--state"), chipFolder} +
        more);
}

void DesktopCase::writeSettings(const QByteArray& iniText) {
    const QString folder = dir.filePath(QStringLiteral("config/MirethV6"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile ini(folder + QStringLiteral("/MirethV6.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(iniText);
}

void DesktopCase::writeBoardSettings(int deviceIndex) {
    writeSettings(
        "[Settings]\r\nComNox=1\r\nIndex_Com_Flag=1\r\nIndLeft=12000\r\nIndTop=0\r\ndevice=" +
        QByteArray::number(deviceIndex) + "\r\n[Ports]\r\nCOM1=" + boardPort.toUtf8() + "\r\n");
}

QString DesktopCase::setting(const QString& section, const QString& key) const {
    QSettings ini(dir.filePath(QStringLiteral("config/MirethV6/MirethV6.ini")),
                  QSettings::IniFormat);
    return ini.value(section + u'/' + key).toString();
}

void DesktopCase::startProgram() {
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(programFolder);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(file(QStringLiteral("mireth")), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
}

QString DesktopCase::startToIdle(const QString& indexWindow) {
    startProgram();
    waitForWindow(kMainWindow);
    waitForWindow(indexWindow);
    return mainWindow();
}

std::unique_ptr<QProcess> DesktopCase::startSecondCopy() {
    auto second = std::make_unique<QProcess>();
    second->setProcessEnvironment(env);
    second->setWorkingDirectory(programFolder);
    second->start(file(QStringLiteral("mireth")), {});
    second->waitForStarted(10000);
    return second;
}

QByteArray DesktopCase::xdotool(const QStringList& arguments) {
    QProcess xdo;
    xdo.setProcessEnvironment(env);
    xdo.start(QStringLiteral("xdotool"), arguments);
    if (!xdo.waitForFinished(15000)) {
        xdo.kill();
        xdo.waitForFinished();
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString() << " did not return";
        return {};
    }
    return xdo.readAllStandardOutput();
}

QStringList DesktopCase::windows(const QString& titlePattern) {
    const QByteArray found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), titlePattern});
    return QString::fromLatin1(found).split(u'\n', Qt::SkipEmptyParts);
}

QStringList DesktopCase::programWindows() {
    const QByteArray found =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(program.processId())});
    return QString::fromLatin1(found).split(u'\n', Qt::SkipEmptyParts);
}

QString DesktopCase::waitForWindow(const QString& titlePattern, int seconds) {
    QString window;
    waitUntil(
        [&] {
            const QStringList found = windows(titlePattern);
            window = found.isEmpty() ? QString() : found.first();
            return !window.isEmpty();
        },
        seconds);
    EXPECT_FALSE(window.isEmpty()) << "no window titled " << titlePattern.toStdString();
    return window;
}

void DesktopCase::focus(const QString& window) {
    // No window manager runs on the virtual display: the input focus is set directly.
    xdotool({QStringLiteral("windowraise"), window});
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void DesktopCase::keys(const QString& keySequence) {
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
            keySequence.split(u' ', Qt::SkipEmptyParts));
    QThread::msleep(150);
}

void DesktopCase::type(const QString& text) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}

void DesktopCase::click(const QString& window, int x, int y) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y)});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(150);
}

void DesktopCase::closeWindow(const QString& window) {
    ASSERT_TRUE(SendCloseRequest(display.toLatin1(), window.toULong()));
}

SavedChip DesktopCase::savedChip(int flashBytes, int eepromBytes) const {
    return ReadSavedChip(chipFolder, flashBytes, eepromBytes);
}

QString DesktopCase::traceLog() const {
    QFile f(file(QStringLiteral("_debug_avr.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool DesktopCase::waitForTrace(const QString& text, int seconds, qsizetype from) {
    return waitUntil([&] { return traceLog().indexOf(text, from) >= 0; }, seconds);
}

bool DesktopCase::waitUntil(const std::function<bool()>& condition, int seconds) {
    const QDeadlineTimer deadline(seconds * 1000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

void DesktopCase::screenshot(const QString& name, const QString& window) {
    QDir().mkpath(kScreenshots);
    const QString path = kScreenshots + u'/' + caseName() + u'-' + name + QStringLiteral(".png");
    QProcess import;
    import.setProcessEnvironment(env);
    import.start(
        QStringLiteral("import"),
        {QStringLiteral("-window"), window.isEmpty() ? QStringLiteral("root") : window, path});
    if (import.waitForFinished(15000) && import.exitCode() == 0)
        std::printf("screenshot: %s\n", qPrintable(path));
    else
        ADD_FAILURE() << "no screenshot " << path.toStdString();
}

QString DesktopCase::mainWindow() {
    const QString main = waitForWindow(kMainWindow);
    focus(main);
    return main;
}

bool DesktopCase::command(const QString& keySequence, const QString& traceText, int seconds) {
    const qsizetype from = traceLog().size();
    mainWindow();
    keys(keySequence);
    return waitForTrace(traceText, seconds, from);
}

bool DesktopCase::openPair(const QString& codeFile, const QString& dialogTitle,
                           const QString& opened) {
    const qsizetype from = traceLog().size();
    mainWindow();
    keys(QStringLiteral("ctrl+o"));
    const QString dialog = waitForWindow(dialogTitle);
    if (dialog.isEmpty()) return false;
    focus(dialog);
    type(codeFile);
    keys(QStringLiteral("Return"));
    return waitForTrace(opened, 10, from);
}

QString DesktopCase::file(const QString& name) const { return programFolder + u'/' + name; }

void DesktopCase::stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace e2e
