#include "cli/progress_bar.h"

#include <QByteArray>
#include <algorithm>

#include "cli/terminal_width.h"
#include "common/clock.h"

namespace cli {

namespace {
constexpr int kMaxBar = 40;
constexpr int kMinBar = 10;
}  // namespace

void ProgressBar::setPhase(const QString& phase) {
    const QString first = phase.section(u'\n', 0, 0).trimmed();
    if (first == phase_) return;
    phase_ = first;
    phaseStart_ = clock_ ? clock_->now() : 0;
    lastPercent_ = -1;
}

int ProgressBar::seconds() const {
    return clock_ ? static_cast<int>(std::max(0.0, clock_->now() - phaseStart_)) : -1;
}

void ProgressBar::draw(int minimum, int value, int maximum) {
    if (style_ == Style::Hidden) return;
    const int span = std::max(1, maximum - minimum);
    const int percent = std::clamp((value - minimum) * 100 / span, 0, 100);
    const int secs = seconds();
    if (style_ == Style::Lines) {
        // A line at each tenth reached.
        if (lastPercent_ >= 0 && percent / 10 == lastPercent_ / 10) return;
        lastPercent_ = percent;
        const QByteArray text = line(percent, secs).toLocal8Bit() + '\n';
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream_);
        std::fflush(stream_);
        return;
    }
    if (drawn_ && percent == lastPercent_ && secs == lastSeconds_) return;
    lastPercent_ = percent;
    lastSeconds_ = secs;
    drawn_ = true;
    const QByteArray text = '\r' + line(percent, secs).toLocal8Bit() + "\x1b[K";
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream_);
    std::fflush(stream_);
}

// "<phase> [#####.....]  50% 3s", in fewer columns than the terminal has, so that it never
// wraps; the phase gives way to the bar.
QString ProgressBar::line(int percent, int seconds) const {
    const QString tail = QString::number(percent).rightJustified(3) + u'%' +
                         (seconds >= 0 ? u' ' + QString::number(seconds) + u's' : QString());
    if (style_ == Style::Lines) return (phase_.isEmpty() ? QString() : phase_ + u' ') + tail;
    const int room = columns_ - 1 - static_cast<int>(tail.size()) - 3;  // "[", "] "
    const int bar =
        std::max(1, std::clamp(room - DisplayWidth(phase_) - 1, std::min(kMinBar, room), kMaxBar));
    const QString phase = FittedText(phase_, room - bar - 1);
    const int filled = percent * bar / 100;
    return (phase.isEmpty() ? QString() : phase + u' ') + u'[' + QString(filled, u'#') +
           QString(bar - filled, u'.') + QStringLiteral("] ") + tail;
}

void ProgressBar::clear() {
    if (!drawn_) return;
    drawn_ = false;
    lastPercent_ = -1;
    std::fputs("\r\x1b[K", stream_);
    std::fflush(stream_);
}

}  // namespace cli
