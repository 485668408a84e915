#include "cli/terminal_width.h"

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cli {

namespace {

constexpr int kDefaultColumns = 80;

struct Range {
    char16_t first;
    char16_t last;
};

// The wide characters of the texts the program shows: Hangul Jamo, CJK, Hangul syllables,
// compatibility ideographs and forms, full-width forms (the half-width katakana are narrow).
constexpr Range kWide[] = {{0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
                           {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}};

int WidthOf(QChar c) {
    for (const Range& range : kWide)
        if (c.unicode() >= range.first && c.unicode() <= range.last) return 2;
    return 1;
}

}  // namespace

int TerminalColumns(std::FILE* stream) {
#ifdef Q_OS_UNIX
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
#else
    Q_UNUSED(stream);
#endif
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    return ok && columns > 0 ? columns : kDefaultColumns;
}

int DisplayWidth(const QString& text) {
    int width = 0;
    for (const QChar c : text) width += WidthOf(c);
    return width;
}

QString FittedText(const QString& text, int columns) {
    if (DisplayWidth(text) <= columns) return text;
    const QString ellipsis = QStringLiteral("...");
    if (columns < ellipsis.size()) return {};
    QString fitted;
    int width = 0;
    for (const QChar c : text) {
        if (width + WidthOf(c) > columns - ellipsis.size()) break;
        fitted += c;
        width += WidthOf(c);
    }
    return fitted + ellipsis;
}

}  // namespace cli
