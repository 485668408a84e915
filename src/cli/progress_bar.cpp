#include "cli/progress_bar.h"

#include <QByteArray>
#include <algorithm>

namespace cli {

namespace {
constexpr int kWidth = 40;
}  // namespace

void ProgressBar::draw(int minimum, int value, int maximum) {
    if (!shown_) return;
    const int span = std::max(1, maximum - minimum);
    const int percent = std::clamp((value - minimum) * 100 / span, 0, 100);
    if (drawn_ && percent == lastPercent_) return;
    lastPercent_ = percent;
    drawn_ = true;
    const int filled = percent * kWidth / 100;
    const QByteArray line = "\r[" + QByteArray(filled, '#') + QByteArray(kWidth - filled, '.') +
                            "] " + QByteArray::number(percent).rightJustified(3) + "%\x1b[K";
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stream_);
    std::fflush(stream_);
}

void ProgressBar::clear() {
    if (!drawn_) return;
    drawn_ = false;
    lastPercent_ = -1;
    std::fputs("\r\x1b[K", stream_);
    std::fflush(stream_);
}

}  // namespace cli
