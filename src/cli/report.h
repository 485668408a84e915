#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/exit_code.h"
#include "cli/verify_differences.h"

namespace cli {

class Terminal;

// What one run of mireth-cli reports: as text lines, or as one JSON object.
struct Report {
    Command command = Command::Devices;
    QString device;              // the device list's text
    QString port;                // the device the port opened
    int comPort = 0;             // its COM number
    double firmwareVersion = 0;  // 0: not read
    QString firmwareId;          // the board's identification text
    QString signature;           // "1E:91:01"; empty while unread
    QString chip;                // the device the signature names
    QString verdict;             // the text the run ended with
    QString error;               // why the run failed; empty when it did not
    QStringList messages;        // every result the program showed, in order
    double elapsedSeconds = 0;
    ExitCode exitCode = ExitCode::Success;
    std::optional<VerifyDifferences> differences;
    std::vector<std::pair<QString, QString>> fields;  // lock/fuse field and its item
    QString calibration;                              // as the panel shows it
    QStringList files;                                // files the run saved
    QString traceFile;
};

// Text: the data lines and the verdict on stdout, or, when the run failed for another reason than
// differences, why on stderr. JSON: the object on stdout.
void PrintReport(const Report& report, Terminal& terminal);
QByteArray ReportJson(const Report& report);
// The JSON object of a run whose command line was refused.
QByteArray UsageErrorJson(const QString& why);

}  // namespace cli
