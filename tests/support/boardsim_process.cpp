#include "support/boardsim_process.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "app/settings.h"

void StartBoardsimOnCom1(QProcess& board, const QStringList& arguments, QString& pty) {
    board.setProgram(QStringLiteral(MIRETH_BINARY_DIR "/bin/boardsim"));
    board.setArguments(arguments);
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start();
    pty.clear();
    ASSERT_TRUE(board.waitForStarted(5000)) << "boardsim did not start";
    QByteArray out;
    while (pty.isEmpty() && board.waitForReadyRead(5000)) {
        out += board.readAllStandardOutput();
        for (const QByteArray& line : out.split('\n'))
            if (line.trimmed().startsWith("/dev/")) pty = QString::fromLocal8Bit(line.trimmed());
    }
    ASSERT_FALSE(pty.isEmpty()) << "boardsim printed no pseudo-terminal: " << out.toStdString();
    app::WriteSetting(app::kPortsSection, QStringLiteral("COM1"), pty);
}
