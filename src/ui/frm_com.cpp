#include "ui/frm_com.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "actions/com_port.h"
#include "ui/twips.h"

namespace ui {

namespace {
constexpr double kClientWidth = 5625;
constexpr double kClientHeight = 1455;
// The row naming the device of the chosen COM number, below the buttons.
constexpr double kPathRowTop = 1500;
constexpr double kPathRowHeight = 495;

// At its place, widened where the system font needs more room than the place gives.
void PlaceLabel(QLabel* label, const QRect& place) {
    label->setGeometry(place);
    if (label->sizeHint().width() > place.width())
        label->resize(label->sizeHint().width(), place.height());
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, double left) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips::toPixels(left, 945, 1300, 330));
    return button;
}
}  // namespace

frmCom::frmCom(actions::Core& core, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), core_(core) {
    setWindowTitle(frmCom::tr("通信ポート選択"));
    const double height = kClientHeight + (actions::kPortPathShown ? kPathRowHeight : 0);
    setFixedSize(twips::toPixels(0, 0, kClientWidth, height).size());

    auto* port = new QComboBox(this);
    portList_ = port;
    port->setObjectName(QStringLiteral("Combo_com"));
    port->setAccessibleName(frmCom::tr("通信ポート"));
    port->setGeometry(twips::toPixels(1035, 270, 1095, 300));
    connect(port, &QComboBox::activated, this, [this] { actions::Combo_com_Click(core_); });

    auto* prompt = new QLabel(frmCom::tr("通信ポートを選んでください。"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    PlaceLabel(prompt, twips::toPixels(2250, 315, 2310, 240));

    QPushButton* ok = AddButton(this, "Command_ok", "OK", 1215);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { actions::Command_ok_Click(core_); });
    QPushButton* cancel = AddButton(this, "Command_cancel", "CANCEL", 3015);
    connect(cancel, &QPushButton::clicked, this, [this] { actions::Command_cancel_Click(core_); });

    QComboBox* path = nullptr;
    if (actions::kPortPathShown) {
        path = new QComboBox(this);
        deviceList_ = path;
        path->setObjectName(QStringLiteral("Combo_path"));
        path->setEditable(true);
        path->setInsertPolicy(QComboBox::NoInsert);
        path->setAccessibleName(frmCom::tr("ポートのデバイス"));
        path->setGeometry(twips::toPixels(1335, kPathRowTop, 4155, 300));
        auto* label = new QLabel(frmCom::tr("デバイス(&D):"), this);
        label->setObjectName(QStringLiteral("Label2"));
        label->setBuddy(path);
        PlaceLabel(label, twips::toPixels(135, kPathRowTop + 45, 1140, 240));
    }
    // Top to bottom: the port number, its buttons, then the device row below them.
    setTabOrder(port, ok);
    setTabOrder(ok, cancel);
    if (path) setTabOrder(cancel, path);
}

void frmCom::reject() { actions::Command_cancel_Click(core_); }

// Its place is worked out from the program-memory window, which is narrower than the dialog, so
// it could open partly beyond the left edge of the screen: it moves just far enough to be whole.
void frmCom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect available = shown->availableGeometry();
    const QRect outer = frameGeometry();
    QPoint place = outer.topLeft();
    place.setX(std::clamp(place.x(), available.left(),
                          std::max(available.left(), available.right() + 1 - outer.width())));
    place.setY(std::clamp(place.y(), available.top(),
                          std::max(available.top(), available.bottom() + 1 - outer.height())));
    if (place != outer.topLeft()) move(place);
}

}  // namespace ui
