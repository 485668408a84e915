#include "cli/window_free_texts.h"

#include <QRegularExpression>

#include "devices/signature_check.h"
#include "link/connect.h"

using namespace mireth;

namespace cli {

namespace {

struct KindText {
    common::OutcomeKind kind;
    QString (*what)();  // what happened, as the core says it before it names a window's control
    const char* hint;   // after "hint: "; "{port}" and "{device}" stand for the command line's
};

const KindText kKindTexts[] = {
    {common::OutcomeKind::ChipLocked, devices::ChipLockedText,
     "seat it again; a protected chip is recovered by erasing it: mireth-cli erase --port {port} "
     "--device {device}"},
    {common::OutcomeKind::ChipMismatch, devices::ChipMismatchText,
     "a chip straight from its maker may read so until it is erased: mireth-cli erase --port "
     "{port} --device {device} --force"},
    {common::OutcomeKind::PortUnusable, link::CommunicationFailedText,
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
        return QStringList{text.what(), QStringLiteral("hint: ") + filled(text.hint)};
    }
    return std::nullopt;
}

}  // namespace cli
