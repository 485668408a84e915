#include "support/boardsim_process.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

QString BoardsimPath() { return QStringLiteral(MIRETH_BINARY_DIR "/bin/boardsim"); }

QString StartBoardsim(QProcess& process, const QStringList& arguments, QString& why) {
    process.start(BoardsimPath(), arguments);
    if (!process.waitForStarted(10000)) {
        why = QStringLiteral("boardsim did not start: ") + process.errorString();
        return {};
    }
    const QDeadlineTimer deadline(10000);
    QByteArray out;
    while (!out.contains('\n') && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    const QString pty = QString::fromLocal8Bit(out.left(out.indexOf('\n'))).trimmed();
    if (pty.startsWith(QStringLiteral("/dev/"))) return pty;
    why = QStringLiteral("boardsim printed no terminal: ") + QString::fromLocal8Bit(out) +
          QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

bool SeatChip(const QString& socketFolder, const QString& request) {
    QSaveFile file(QDir(socketFolder).filePath(QStringLiteral("socket")));
    const QByteArray line = request.toUtf8() + '\n';
    return file.open(QIODevice::WriteOnly) && file.write(line) == line.size() && file.commit();
}

QByteArray TranscriptLetters(const QString& transcript) {
    QFile file(transcript);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray letters;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) continue;
        letters += fields[1] == "ESC" ? QByteArray(1, 27) : fields[1].left(1);
    }
    return letters;
}
