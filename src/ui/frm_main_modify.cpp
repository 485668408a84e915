#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/state.h"
#include "image/buffer_edit.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"
#include "ui/twips.h"

namespace {

// Places inside the frame, in twips: left, top, width, height.
struct Place {
    double left;
    double top;
    double width;
    double height;
};

constexpr Place kFramePlace{90, 5985, 4875, 975};
constexpr Place kAddressLabelPlace{60, 240, 1500, 240};
constexpr Place kAddressPlace{1590, 210, 720, 285};
constexpr Place kDataLabelPlace{60, 540, 1500, 240};
constexpr Place kDataPlace{1590, 510, 720, 285};
constexpr Place kOptionProgramPlace{2370, 210, 1020, 285};
constexpr Place kOptionEepromPlace{2370, 510, 1020, 285};
constexpr Place kCmdReadPlace{3420, 195, 1395, 300};
constexpr Place kCmdWritePlace{3420, 495, 1395, 300};
constexpr Place kLabel5Place{60, 780, 4755, 195};

template <typename W>
W* Add(QWidget* parent, const char* name, const Place& place) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twips::toPixels(place.left, place.top, place.width, place.height));
    return widget;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, const Place& place) {
    auto* label = Add<QLabel>(parent, name, place);
    label->setText(QString::fromUtf8(text));
    return label;
}

// Edits are ignored while a device operation runs.
void Guarded(void (*handler)()) { app::RunExclusive(handler); }

}  // namespace

void AddModifyFrame(frmMain& main) {
    auto* frame = Add<QGroupBox>(main.panel(), "frmModify", kFramePlace);
    frame->setTitle(QStringLiteral("PCバッファメモリ修正"));

    QLabel* addressLabel = AddLabel(frame, "Label1", "アドレス:        (Hex)", kAddressLabelPlace);
    auto* address = Add<QLineEdit>(frame, "txtAddress", kAddressPlace);
    address->setText(QStringLiteral("0"));
    addressLabel->setBuddy(address);
    QLabel* dataLabel = AddLabel(frame, "Label2", "デ ー タ:        (Hex)", kDataLabelPlace);
    auto* data = Add<QLineEdit>(frame, "txtData", kDataPlace);
    data->setText(QStringLiteral("FF"));
    dataLabel->setBuddy(data);
    // The labels carry blanks where the fields sit beside them; screen readers get a plain name.
    address->setAccessibleName(QStringLiteral("アドレス (Hex)"));
    data->setAccessibleName(QStringLiteral("データ (Hex)"));

    auto* program = Add<QRadioButton>(frame, "OptionProgram", kOptionProgramPlace);
    program->setText(QStringLiteral("PROGRAM"));
    program->setChecked(true);
    auto* eeprom = Add<QRadioButton>(frame, "OptionEeprom", kOptionEepromPlace);
    eeprom->setText(QStringLiteral("EEPROM"));

    auto* read = Add<QPushButton>(frame, "CmdRead", kCmdReadPlace);
    read->setText(QStringLiteral("PCﾊﾞｯﾌｧリード"));
    auto* write = Add<QPushButton>(frame, "CmdWrite", kCmdWritePlace);
    write->setText(QStringLiteral("PCﾊﾞｯﾌｧライト"));
    AddLabel(frame, "Label5", "ﾊﾞｯﾌｧ修正のみ。ﾃﾞﾊﾞｲｽには書込みません。", kLabel5Place);

    QObject::connect(address, &QLineEdit::textChanged, frame, [] { Guarded(image::txtAddress_Change); });
    QObject::connect(read, &QPushButton::clicked, frame, [] { Guarded(image::CmdRead_Click); });
    QObject::connect(write, &QPushButton::clicked, frame, [] { Guarded(image::CmdWrite_Click); });
}
