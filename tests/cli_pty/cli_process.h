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
protected:
    struct Board {
        std::unique_ptr<QProcess> process;
        QString pty;
        QString chipFolder;  // where boardsim keeps the chip (loaded at start, saved on "L")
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
    // Runs mireth-cli to its end.
    Run run(const QStringList& arguments);
    // Starts mireth-cli and leaves it running.
    std::unique_ptr<QProcess> start(const QStringList& arguments);
    static Run finish(QProcess& process);
    static void ExpectValidReports(const QString& out);

    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QProcessEnvironment env_;
    std::deque<Board> boards_;  // a board stays where it is while more are started
};
