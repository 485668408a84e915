#include "texts_ui/text_contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) +
           0.0722 * Channel(rgb.blueF());
}

QString Pair(const QColor& text, const QColor& ground) {
    return QStringLiteral("%1 on %2, %3:1")
        .arg(text.name(), ground.name())
        .arg(ContrastRatio(text, ground), 0, 'f', 2);
}

// What a widget without a background of its own is drawn on: the nearest widget up the chain
// that fills its background, or the window.
QColor Ground(const QWidget* widget) {
    const QWidget* w = widget;
    while (w->parentWidget() && !w->autoFillBackground() && !w->isWindow()) w = w->parentWidget();
    return w->palette().color(QPalette::Active, w->backgroundRole());
}

QColor Role(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(QPalette::Active, role);
}

bool HasOwnText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return !button->text().isEmpty();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->count() > 0;
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return !group->title().isEmpty();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->text().isEmpty();
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) return !edit->document()->isEmpty();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->document()->isEmpty();
    if (auto* list = qobject_cast<QListWidget*>(widget)) return list->count() > 0;
    return false;
}

// The colours a widget's text is drawn with and on.
std::pair<QColor, QColor> TextColours(QWidget* widget) {
    if (qobject_cast<QPushButton*>(widget) ||
        (qobject_cast<QComboBox*>(widget) && !static_cast<QComboBox*>(widget)->isEditable()))
        return {Role(widget, QPalette::ButtonText), Role(widget, QPalette::Button)};
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
        qobject_cast<QAbstractItemView*>(widget))
        return {Role(widget, QPalette::Text), Role(widget, QPalette::Base)};
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->autoFillBackground())
        return {Role(widget, label->foregroundRole()), Role(widget, label->backgroundRole())};
    // Labels, check boxes, radio buttons and group titles write on what is behind them.
    return {Role(widget, QPalette::WindowText), Ground(widget)};
}

// Records where each text is drawn and with which pen; draws nothing else.
class TextRecorder final : public QPaintEngine {
public:
    struct Text {
        QString text;
        QRectF box;
        QColor colour;
    };

    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QFontMetricsF metrics(item.font());
        const QRectF box(at.x(), at.y() - metrics.ascent(), item.width(),
                         metrics.ascent() + metrics.descent());
        texts.push_back({item.text(), painter()->transform().mapRect(box), state->pen().color()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Text> texts;
};

class TextDevice final : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<TextRecorder::Text>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmNumColors:
                return 0;
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            default:
                return 96;  // the dots per inch, logical and physical
        }
    }

private:
    QSize size_;
    mutable TextRecorder engine_;
};

// The colour most pixels of `box` show: the ground, since glyphs cover the lesser part.
QColor MostCommon(const QImage& image, const QRect& box) {
    QHash<QRgb, int> counts;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(best, most) = std::pair(it.key(), it.value());
    return QColor::fromRgb(best);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor disabled(127, 127, 127);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

QPalette DarkMainRolesPalette() {
    const QColor window(53, 53, 53);
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

QString WeakWidgetContrast(QWidget* widget, double minimum) {
    if (!widget->isEnabled() || !HasOwnText(widget)) return {};
    QStringList weak;
    const auto [text, ground] = TextColours(widget);
    if (ContrastRatio(text, ground) < minimum) weak << Pair(text, ground);
    // Marked rows of a text view: a background, and a foreground or the view's text colour.
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        for (const QTextEdit::ExtraSelection& mark : edit->extraSelections()) {
            if (mark.format.background().style() == Qt::NoBrush) continue;
            const QColor markText = mark.format.foreground().style() == Qt::NoBrush
                                        ? text
                                        : mark.format.foreground().color();
            const QColor markGround = mark.format.background().color();
            if (ContrastRatio(markText, markGround) < minimum)
                weak << QStringLiteral("marked row ") + Pair(markText, markGround);
        }
    }
    return weak.join(QStringLiteral("; "));
}

QStringList WeakPaintedContrast(QWidget* widget, double minimum) {
    TextDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    QStringList weak;
    for (const TextRecorder::Text& t : device.texts()) {
        const QColor ground = MostCommon(image, t.box.toAlignedRect());
        if (ContrastRatio(t.colour, ground) < minimum)
            weak << u'\'' + t.text + QStringLiteral("' ") + Pair(t.colour, ground);
    }
    return weak;
}
