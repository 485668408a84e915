#include "support/pty_fixture.h"

#include <QByteArray>
#include <memory>

#include "common/settings.h"
#include "link/qt_serial_port.h"

void PtyFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    core.services.clock = &clock_;
    core.services.views = views_.bundle();
    core.services.ProgramFolder = dir_.path() + u'/';
    core.services.SettingsFile = dir_.filePath(QStringLiteral("MirethV6.ini"));
    core.session.makePort = [this] { return std::make_unique<QtSerialPort>(core); };
}

void PtyFixture::TearDown() {
    update::ClosePorts(core);
    board_.terminate();
    if (!board_.waitForFinished(5000)) board_.kill();
}

void PtyFixture::startBoard(const QStringList& arguments) {
    board_.setProgram(QStringLiteral(MIRETH_BINARY_DIR "/bin/boardsim"));
    board_.setArguments(arguments);
    board_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board_.start();
    pty_.clear();
    ASSERT_TRUE(board_.waitForStarted(5000)) << "boardsim did not start";
    QByteArray out;
    while (pty_.isEmpty() && board_.waitForReadyRead(5000)) {
        out += board_.readAllStandardOutput();
        for (const QByteArray& line : out.split('\n'))
            if (line.trimmed().startsWith("/dev/")) pty_ = QString::fromLocal8Bit(line.trimmed());
    }
    ASSERT_FALSE(pty_.isEmpty()) << "boardsim printed no pseudo-terminal: " << out.toStdString();
    app::WriteSetting(core, app::kPortsSection, QStringLiteral("COM1"), pty_);
}
