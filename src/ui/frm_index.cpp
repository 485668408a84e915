#include "ui/frm_index.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

constexpr QSize kWindowSize(720, 500);
constexpr QRect kBoard(10, 10, 700, 320);
constexpr int kPinPitch = 12;
constexpr int kMarkerSize = 16;

const QColor kBoardColor(31, 107, 58);
const QColor kSocketColor(48, 48, 48);
const QColor kPinColor(205, 205, 205);
const QColor kSilkColor(245, 245, 245);
const QColor kUnselected(128, 128, 128);
const QColor kSelected(192, 0, 0);

// A DIP socket: pins along its top and bottom edges, pin 1 at the bottom left by the notch.
struct Socket {
    const char* caption;
    int pins;
    QPoint topLeft;
    int height;
};
constexpr Socket kSockets[] = {
    {QT_TRANSLATE_NOOP("ui::frmIndex", "40ピン"), 40, {70, 60}, 72},
    {QT_TRANSLATE_NOOP("ui::frmIndex", "28ピン"), 28, {70, 170}, 48},
    {QT_TRANSLATE_NOOP("ui::frmIndex", "20ピン"), 20, {70, 255}, 48},
    {QT_TRANSLATE_NOOP("ui::frmIndex", "8ピン"), 8, {300, 255}, 48},
};

QRect SocketRect(const Socket& s) {
    return {s.topLeft, QSize((s.pins / 2) * kPinPitch + kPinPitch, s.height)};
}

// A filled marker whose colour is the property kMarkerColorProperty.
class DutMarker final : public QWidget {
public:
    DutMarker(QWidget* parent, const char* name, const QString& accessibleName, QPoint centre)
        : QWidget(parent) {
        setObjectName(QString::fromLatin1(name));
        setAccessibleName(accessibleName);
        setProperty(kMarkerColorProperty, kUnselected);
        setGeometry(QRect(centre - QPoint(kMarkerSize / 2, kMarkerSize / 2),
                          QSize(kMarkerSize, kMarkerSize)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kSilkColor, 1.5));
        p.setBrush(property(kMarkerColorProperty).value<QColor>());
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::DynamicPropertyChange) {
            const bool selected = property(kMarkerColorProperty).value<QColor>() != kUnselected;
            setAccessibleDescription(selected ? frmIndex::tr("選択中のデバイスの位置") : QString());
        }
        return QWidget::event(e);
    }
};

void DrawSocket(QPainter& p, const Socket& s) {
    const QRect body = SocketRect(s);
    p.setPen(Qt::NoPen);
    p.setBrush(kSocketColor);
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(kBoardColor);
    p.drawEllipse(QPoint(body.left(), body.center().y()), 6, 6);
    p.setBrush(kPinColor);
    const int perRow = s.pins / 2;
    for (int i = 0; i < perRow; ++i) {
        const int x = body.left() + kPinPitch / 2 + i * kPinPitch + 3;
        p.drawRect(x, body.top() + 4, 6, 6);
        p.drawRect(x, body.bottom() - 9, 6, 6);
    }
    p.setPen(kSilkColor);
    p.drawText(QPoint(body.right() + 10, body.bottom() - 4), frmIndex::tr(s.caption));
}

void DrawIspConnector(QPainter& p) {
    constexpr const char* kPinNames[] = {"XTAL1", "RESET", "MOSI", "MISO", "VCC+5V"};
    const QRect header(520, 62, 24, 24 * 5);
    p.setPen(kSilkColor);
    p.drawText(QPoint(header.left() - 4, header.top() - 10), frmIndex::tr("ISPコネクタ"));
    p.setPen(Qt::NoPen);
    p.setBrush(kSocketColor);
    p.drawRect(header);
    for (int i = 0; i < 5; ++i) {
        const QRect pin(header.left() + 7, header.top() + 7 + i * 24, 10, 10);
        p.setBrush(kPinColor);
        p.setPen(Qt::NoPen);
        p.drawRect(pin);
        p.setPen(kSilkColor);
        p.drawText(QPoint(header.right() + 12, pin.bottom()), QString::fromLatin1(kPinNames[i]));
    }
}

void DrawJumper(QPainter& p, QPoint at, const char* caption) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSocketColor);
    p.drawRect(at.x(), at.y(), 40, 20);
    p.setBrush(kPinColor);
    p.drawRect(at.x() + 6, at.y() + 5, 10, 10);
    p.drawRect(at.x() + 24, at.y() + 5, 10, 10);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(at.x() + 2, at.y() + 2, 36, 6);
    p.setPen(kSilkColor);
    p.drawText(QPoint(at.x() + 52, at.y() + 15), QString::fromLatin1(caption));
}

}  // namespace

frmIndex::frmIndex()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle(frmIndex::tr("デバイスインデックス"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWindowSize);

    // Pin 1 of a device sits at the marked end of its socket.
    const struct {
        views::Socket socket;
        const char* name;
        const char* accessibleName;
        QPoint centre;
    } markers[] = {
        {views::Socket::Pin8, "DUT_08", QT_TRANSLATE_NOOP("ui::frmIndex", "8ピンソケットの位置"),
         QPoint(282, 291)},
        {views::Socket::Pin20Second, "DUT_20A",
         QT_TRANSLATE_NOOP("ui::frmIndex", "20ピンソケットの第2の位置"), QPoint(220, 267)},
        {views::Socket::Pin20, "DUT_20", QT_TRANSLATE_NOOP("ui::frmIndex", "20ピンソケットの位置"),
         QPoint(52, 291)},
        {views::Socket::Pin28, "DUT_28", QT_TRANSLATE_NOOP("ui::frmIndex", "28ピンソケットの位置"),
         QPoint(52, 206)},
        {views::Socket::Pin40, "DUT_40", QT_TRANSLATE_NOOP("ui::frmIndex", "40ピンソケットの位置"),
         QPoint(52, 120)},
    };
    for (const auto& m : markers)
        markers_.push_back({m.socket, new DutMarker(this, m.name, tr(m.accessibleName), m.centre)});

    const QString notes[] = {
        frmIndex::tr("ISPコネクタでのプログラミング："),
        frmIndex::tr("ISPコネクタ経由の使用は動作保障しておりません。"),
        frmIndex::tr("ターゲットボード側からＶＣＣを供給するときは　\"ＶＣＣ "
                     "SEL\"ジャンパーを外してください。"),
        frmIndex::tr(
            "ターゲットボード側に発振回路があるときは　\"XTAL SEL\"ジャンパーを外してください。"),
    };
    int top = kBoard.bottom() + 14;
    int number = 1;
    for (const QString& note : notes) {
        auto* label = new QLabel(note, this);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const int indent = number == 1 ? 0 : 16;
        label->setGeometry(kBoard.left() + 4 + indent, top, kBoard.width() - 8 - indent, 34);
        if (number == 1) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        top += 38;
        ++number;
    }
}

void frmIndex::markSocket(views::Socket socket) {
    for (const Marker& m : markers_) {
        m.widget->setProperty(kMarkerColorProperty, m.socket == socket ? kSelected : kUnselected);
        m.widget->update();
    }
}

void frmIndex::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoardColor);
    p.drawRoundedRect(kBoard, 12, 12);
    p.setPen(kSilkColor);
    p.drawText(QPoint(kBoard.left() + 14, kBoard.top() + 22), QStringLiteral("ZT-KOR415"));
    for (const Socket& s : kSockets) DrawSocket(p, s);
    DrawIspConnector(p);
    DrawJumper(p, QPoint(520, 215), "VCC SEL");
    DrawJumper(p, QPoint(520, 260), "XTAL1 SEL");
}

}  // namespace ui
