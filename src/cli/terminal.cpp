#include "cli/terminal.h"

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "cli/terminal_width.h"
#include "common/text_file.h"

namespace cli {

namespace {
bool IsTerminal(std::FILE* stream) {
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(stream)) == 1;
#else
    Q_UNUSED(stream);
    return false;
#endif
}

// No bar when quiet or off a terminal; plain lines on one that cannot redraw a line.
ProgressBar::Style BarStyleFor(bool quiet, std::FILE* stream) {
    if (quiet || !IsTerminal(stream)) return ProgressBar::Style::Hidden;
    return qEnvironmentVariable("TERM") == QLatin1String("dumb") ? ProgressBar::Style::Lines
                                                                 : ProgressBar::Style::Redrawn;
}
}  // namespace

QString TerminalLines(const QString& text) {
    QString lines = text;
    lines.replace(common::kCrLf, QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    while (lines.endsWith(u'\n')) lines.chop(1);
    return lines;
}

Terminal::Terminal(bool quiet, bool json)
    : Terminal(quiet, json, stdout, stderr, BarStyleFor(quiet, stderr), TerminalColumns(stderr)) {}

Terminal::Terminal(bool quiet, bool json, std::FILE* out, std::FILE* err, bool barShown)
    : Terminal(quiet, json, out, err,
               barShown ? ProgressBar::Style::Redrawn : ProgressBar::Style::Hidden, 80) {}

Terminal::Terminal(bool quiet, bool json, std::FILE* out, std::FILE* err,
                   ProgressBar::Style barStyle, int columns)
    : quiet_(quiet), json_(json), out_(out), err_(err), bar_(err, barStyle, columns) {}

void Terminal::note(const QString& text) {
    const QString lines = TerminalLines(text);
    // The program often shows the same note again at the next step of one operation.
    if (quiet_ || lines.isEmpty() || lines == lastNote_) return;
    lastNote_ = lines;
    noted_ << lines.split(u'\n');
    writeLine(err_, lines);
}

int Terminal::hold(const QString& text) {
    // The same text again (a label, then the same text as a result) is one text.
    if (!held_ || text != heldText_) flush();
    heldText_ = text;
    held_ = true;
    return ++ticket_;
}

void Terminal::flush() {
    if (!held_) return;
    held_ = false;
    note(heldText_);
}

void Terminal::flushExcept(const QString& reported) {
    if (held_ && TerminalLines(heldText_) == TerminalLines(reported)) held_ = false;
    flush();
}

void Terminal::result(const QString& text) {
    if (!json_) writeLine(out_, TerminalLines(text));
}

void Terminal::failure(const QString& text) {
    if (json_) return;
    QStringList lines = TerminalLines(text).split(u'\n');
    lines.removeIf([this](const QString& line) { return noted_.contains(line); });
    if (!lines.isEmpty()) writeLine(err_, lines.join(u'\n'));
}

void Terminal::warning(const QString& text) {
    if (!json_) writeLine(err_, QStringLiteral("warning: ") + TerminalLines(text));
}

void Terminal::json(const QByteArray& document) {
    bar_.clear();
    std::fwrite(document.constData(), 1, static_cast<std::size_t>(document.size()), out_);
    std::fflush(out_);
}

void Terminal::progress(int minimum, int value, int maximum, bool visible) {
    if (visible)
        bar_.draw(minimum, value, maximum);
    else
        bar_.clear();
}

void Terminal::trace(const QString& line) { writeLine(err_, TerminalLines(line)); }

void Terminal::writeLine(std::FILE* stream, const QString& text) {
    bar_.clear();
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace cli
