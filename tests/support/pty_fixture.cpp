#include "support/pty_fixture.h"

#include <memory>

#include "common/settings.h"
#include "link/qt_serial_port.h"
#include "support/boardsim_process.h"

void PtyFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    core.services.clock = &clock_;
    core.services.views = views_.bundle();
    core.services.ProgramFolder = dir_.path() + u'/';
    core.services.SettingsFile = dir_.filePath(QStringLiteral("MirethV6.ini"));
    core.session.makePort = [this] {
        return std::make_unique<mireth::link::QtSerialPort>(mireth::link::PortServicesOf(core));
    };
}

void PtyFixture::TearDown() {
    update::ClosePorts(core);
    board_.terminate();
    if (!board_.waitForFinished(5000)) board_.kill();
}

void PtyFixture::startBoard(const QStringList& arguments) {
    board_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString why;
    pty_ = StartBoardsim(board_, arguments, why);
    ASSERT_FALSE(pty_.isEmpty()) << why.toStdString();
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM1"), pty_);
}
