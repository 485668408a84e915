#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "cli/progress_bar.h"

namespace cli {

// CR LF and a lone CR become LF; no line end at the end.
QString TerminalLines(const QString& text);

// What mireth-cli writes, and where: the command's result on stdout; notes, prompts and the
// progress bar on stderr, none of them when quiet; failures on stderr. With --json, stdout holds
// the one JSON object of the run and nothing else, and failures go into it instead. Texts keep
// the program's CR LF line ends in the files it writes; here every line ends in LF.
class Terminal {
public:
    Terminal(bool quiet, bool json);
    // `out` and `err` in place of stdout and stderr (tests); the bar shows when `barShown`.
    Terminal(bool quiet, bool json, std::FILE* out, std::FILE* err, bool barShown);
    // The bar in `barStyle`, `columns` wide.
    Terminal(bool quiet, bool json, std::FILE* out, std::FILE* err, ProgressBar::Style barStyle,
             int columns);

    // A note while the work goes on: what the message dialog and the message boxes say.
    void note(const QString& text);
    // A text shown until the next held one replaces it: the replaced one is printed as a note
    // then, while the one still held at the end is left for the run's report, which prints it
    // once, as the result or as the failure. Returns the ticket by which the holder finds it
    // again.
    int hold(const QString& text);
    // Whether the text held is the one `ticket` stands for.
    bool holds(int ticket) const { return held_ && ticket == ticket_; }
    // Prints the text held as a note.
    void flush();
    // Prints the text held as a note unless it is `reported`, which the run's report prints.
    void flushExcept(const QString& reported);
    // A line of the command's result.
    void result(const QString& text);
    // Why the command failed; its lines that were printed as notes already are left out.
    void failure(const QString& text);
    // What the user must know of a run that did not fail, on stderr, --quiet or not.
    void warning(const QString& text);
    // The run's JSON object.
    void json(const QByteArray& document);
    // The message dialog's progress bar; drawn only on a terminal.
    void progress(int minimum, int value, int maximum, bool visible);
    // What the progress bar stands for from now on: a progress note's first line.
    void phase(const QString& text) { bar_.setPhase(TerminalLines(text)); }
    // The clock the progress bar counts its seconds by.
    void setClock(const common::Clock* clock) { bar_.setClock(clock); }
    // A line of the trace log as it is written (--verbose), on stderr, --quiet or not.
    void trace(const QString& line);

    bool jsonMode() const { return json_; }

private:
    void writeLine(std::FILE* stream, const QString& text);

    bool quiet_;
    bool json_;
    std::FILE* out_;
    std::FILE* err_;
    ProgressBar bar_;
    QString lastNote_;
    QStringList noted_;
    QString heldText_;
    bool held_ = false;
    int ticket_ = 0;
};

}  // namespace cli
