#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The boardsim executable of this build.
QString BoardsimPath();

// Starts boardsim with `arguments` in `process` (its environment and channels as the caller set
// them up) and returns the pseudo-terminal it prints on its first line. Empty when it does not
// start or prints no terminal within ten seconds; `why` then says what it did instead.
QString StartBoardsim(QProcess& process, const QStringList& arguments, QString& why);

// Replaces the socket file of a boardsim started with --socket `socketFolder` whole with one
// request ("chip1 AT90S2313", "chip2 AT90S8515 locked", "empty"): every command sent after it
// meets the new socket. False when the file cannot be written.
bool SeatChip(const QString& socketFolder, const QString& request);

// The letters of the commands boardsim wrote to its --transcript file, in order ("ESC" as 0x1B).
QByteArray TranscriptLetters(const QString& transcript);
