#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "support/example_files.h"
#include "support/hex_bytes.h"

// mireth-cli runs against boardsim processes on pseudo-terminals, with per-user folders of the
// test's own and no display. Every board ends with the test.
class CliProcess : public ::testing::Test {
public:
    // Every JSON object in `out`, one a line, checked against the published schema.
    static void ExpectValidReports(const QString& out);

protected:
    struct Board {
        std::unique_ptr<QProcess> process;
        QString pty;
        // Where boardsim keeps the chip (loaded at start, saved on "L"), or the folder of its
        // socket, which keeps each chip in a folder of its own.
        QString chipFolder;
        QString transcript;  // every command it received, one line each
    };

    struct Run {
        int code = -1;
        QString out;
        QString err;
        // stdout as the one JSON object of a --json run.
        QJsonObject json() const;
    };

    void SetUp() override;
    void TearDown() override;

    // boardsim with `arguments` and a chip folder and transcript of its own.
    Board& startBoard(const QStringList& arguments);
    // boardsim with `arguments`, a transcript, and a socket (--socket) whose folder is the
    // board's chipFolder: seat chips with SeatChip(board.chipFolder, "chip1 AT90S2313").
    Board& startBoardWithSocket(const QStringList& arguments);
    // Runs mireth-cli to its end.
    Run run(const QStringList& arguments);
    // Starts mireth-cli and leaves it running.
    std::unique_ptr<QProcess> start(const QStringList& arguments);
    static Run finish(QProcess& process);


    QString file(const QString& name) const { return dir_.filePath(name); }
    // The locale of the runs that follow: LANG=`lang`, with no LC_ALL, LC_MESSAGES or LANGUAGE
    // to override it.
    void setLocale(const QString& lang);

private:
    QTemporaryDir dir_;
    QProcessEnvironment env_;
    Board& startBoardKeepingChipsIn(const QString& chipSwitch, const QStringList& arguments);

    std::deque<Board> boards_;  // a board stays where it is while more are started
};
