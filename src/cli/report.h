#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/exit_code.h"
#include "cli/verify_differences.h"
#include "common/outcome.h"

namespace cli {

class Terminal;

// What one run of mireth-cli reports: as text lines, or as one JSON object (schema:
// docs/mireth-cli-report.schema.json).
struct Report {
    std::optional<Command> command;  // none when the command line was refused
    QString device;                  // the device list's text
    QString port;                    // the port as given
    QString portDevice;              // the device it opens
    int comPort = 0;                 // its COM number when given as COMn; 0 otherwise
    double firmwareVersion = 0;      // 0: not read
    QString firmwareId;              // the board's identification text
    common::Outcome outcome;         // what the run came to
    bool usageError = false;         // the command line or its files were refused
    QString error;                   // why the run failed; empty when it did not
    QStringList warnings;
    double elapsedSeconds = 0;
    ExitCode exitCode = ExitCode::Success;
    std::optional<VerifyDifferences> differences;
    std::vector<std::pair<QString, QString>> fields;  // lock/fuse field and its item
    QString fuseOptions;  // the bytes read as `fuses write` takes them; empty: none read
    QStringList files;                                // files the run saved
    QString traceFile;
};

// Whether any lock or fuse byte was read (or written).
bool HasLockFuseBytes(const common::LockFuseFacts& facts);
// The status token of the report: the outcome's, or "usage-error".
QString StatusOf(const Report& report);

// Text: the data lines and the verdict on stdout, or, when the run failed for another reason than
// differences, why on stderr. JSON: the object on stdout.
void PrintReport(const Report& report, Terminal& terminal);
QByteArray ReportJson(const Report& report);
QJsonObject ReportObject(const Report& report);
// The JSON object of a run whose command line was refused.
QByteArray UsageErrorJson(const QString& why);

}  // namespace cli
