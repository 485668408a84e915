#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the boardsim executable with `arguments`, waits for the pseudo-terminal it prints and
// maps COM1 to it in the settings file; `pty` receives the terminal. A fatal test failure when
// boardsim does not start or prints no terminal.
void StartBoardsimOnCom1(QProcess& board, const QStringList& arguments, QString& pty);
