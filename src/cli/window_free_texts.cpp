#include "cli/window_free_texts.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace cli {

namespace {

struct KindText {
    common::OutcomeKind kind;
    const char* what;  // UTF-8
    const char* hint;  // after "hint: "; "{port}" and "{device}" stand for the command line's
};

// What happened, as the program says it before it names the window's control.
constexpr KindText kKindTexts[] = {
    {common::OutcomeKind::ChipLocked,
     QT_TRANSLATE_NOOP("cli",
                       "デバイスがソケットに正しくセットされていないか、プロテクトされています。"),
     "seat it again; a protected chip is recovered by erasing it: mireth-cli erase --port {port} "
     "--device {device}"},
    {common::OutcomeKind::ChipMismatch,
     QT_TRANSLATE_NOOP("cli", "デバイス選択と、ソケット上のデバイスが一致しません。"),
     "a chip straight from its maker may read so until it is erased: mireth-cli erase --port "
     "{port} --device {device} --force"},
    {common::OutcomeKind::PortUnusable,
     QT_TRANSLATE_NOOP("cli", "ライタと通信ができませんでした。"),
     "check the port's name, the cable and the board's power, then: mireth-cli detect --port "
     "{port} --device {device}"},
};

// `word` as the shell takes it back: in single quotes when it holds anything but plain
// characters.
QString ShellWord(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=-]+$"));
    if (plain.match(word).hasMatch()) return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

}  // namespace

std::optional<QStringList> WindowFreeLines(const common::Outcome& outcome, const QString& port,
                                           const QString& device) {
    // A refusal of mireth-cli's own has no message of the core's to stand for.
    if (outcome.message.isEmpty()) return std::nullopt;
    for (const KindText& text : kKindTexts) {
        if (text.kind != outcome.kind) continue;
        const auto filled = [&](const char* line) {
            return QString::fromUtf8(line)
                .replace(QStringLiteral("{port}"), ShellWord(port))
                .replace(QStringLiteral("{device}"), ShellWord(device));
        };
        return QStringList{QCoreApplication::translate("cli", text.what),
                           QStringLiteral("hint: ") + filled(text.hint)};
    }
    return std::nullopt;
}

}  // namespace cli
