#include "cli/watch_run.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include "actions/file_watch.h"
#include "cli/interrupt_watch.h"
#include "cli/report.h"
#include "cli/terminal.h"

namespace cli {

namespace {

// How often the wait looks whether Ctrl+C has come; the files' changes wake it at once.
constexpr int kInterruptLookMs = 200;

// The changed files as they stand: a run is due when they differ from what the last one saw.
QMap<QString, QString> Stamps(const QStringList& files) {
    QMap<QString, QString> stamps;
    for (const QString& file : files) {
        const QFileInfo info(file);
        stamps.insert(file, info.exists() ? QString::number(info.size()) + u' ' +
                                                info.lastModified().toString(Qt::ISODateWithMs)
                                          : QString());
    }
    return stamps;
}

// Runs the event loop until a loaded file changes into something the last run did not see, or
// until Ctrl+C. True when a run is due.
bool WaitForRebuild(actions::FileWatch& watch, const QMap<QString, QString>& seen,
                    const InterruptWatch& interrupt) {
    const auto due = [&] {
        const QStringList changed = watch.changedFiles();
        return !changed.isEmpty() && Stamps(changed) != seen;
    };
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (interrupt.fired() || due()) loop.quit();
    });
    QObject::connect(&watch, &actions::FileWatch::changedFilesChanged, &loop, [&] {
        if (due()) loop.quit();
    });
    look.start(kInterruptLookMs);
    if (!interrupt.fired() && !due()) loop.exec();
    return !interrupt.fired();
}

// The run as one line of text: the time, the status token and what Mireth said.
QString WatchLine(const Report& report) {
    const QString said = report.outcome.message.isEmpty() ? report.error : report.outcome.message;
    return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")) + u' ' +
           StatusOf(report) + QStringLiteral(": ") +
           TerminalLines(said).replace(u'\n', QStringLiteral(" / "));
}

void PrintRun(const Report& report, Terminal& terminal) {
    terminal.flushExcept(report.outcome.message);
    if (terminal.jsonMode())
        terminal.json(ReportJson(report));
    else
        terminal.result(WatchLine(report));
}

}  // namespace

ExitCode WatchAndRun(actions::Core& core, Terminal& terminal, const InterruptWatch& interrupt,
                     const std::function<Report()>& turn) {
    actions::FileWatch watch(core);
    core.fileWatch = &watch;
    Report last = turn();
    PrintRun(last, terminal);
    QMap<QString, QString> seen;
    while (WaitForRebuild(watch, seen, interrupt)) {
        const QStringList changed = watch.changedFiles();
        if (!watch.waitUntilStable()) {
            // Still being written: looked at again when it changes once more.
            seen = Stamps(changed);
            continue;
        }
        seen = Stamps(changed);
        last = turn();
        PrintRun(last, terminal);
    }
    core.fileWatch = nullptr;
    return last.exitCode;
}

}  // namespace cli
