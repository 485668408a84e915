#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "actions/event_handlers.h"
#include "actions/run_as_operation.h"
#include "image/buffer_edit.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"
#include "ui/twips.h"

namespace ui {

namespace {

// The frame keeps its place in Picture1 (twips); its controls sit in a compact grid inside it,
// so that the captions fit whatever the font's widths.
constexpr double kFrameLeft = 90;
constexpr double kFrameTop = 5985;
constexpr double kFrameWidth = 4875;
constexpr double kFrameHeight = 975;
constexpr int kControlPointSize = 8;
// In twips, 20 to a point, so a row is 13.5 points high. The two rows of controls take 540 of the
// frame's 975, which leaves 435 for the title and the note.
constexpr double kRowHeight = 270;

// The parent owns the new widget. The name must stay as it is wherever a lookup by name, such as
// the tab order, relies on it.
template <typename W>
W* Add(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = Add<QLabel>(parent, name);
    label->setText(frmMain::tr(text));
    return label;
}

// Edits are ignored while a device operation runs.
void Guarded(actions::Core& core, void (*handler)(image::Core&)) {
    actions::RunAsOperation(core, [&core, handler] { handler(core); });
}

}  // namespace

ModifyFrameControls AddModifyFrame(frmMain& main) {
    auto* frame = Add<QGroupBox>(main.panel(), "frmModify");
    frame->setTitle(frmMain::tr("PCバッファメモリ修正"));
    frame->setGeometry(twips::toPixels(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
    QFont font = frame->font();
    font.setPointSize(kControlPointSize);
    frame->setFont(font);

    QLabel* addressLabel =
        AddLabel(frame, "Label1", QT_TRANSLATE_NOOP("ui::frmMain", "アドレス:        (Hex)"));
    auto* address = Add<QLineEdit>(frame, "txtAddress");
    address->setText(QStringLiteral("0"));
    addressLabel->setBuddy(address);
    QLabel* dataLabel =
        AddLabel(frame, "Label2", QT_TRANSLATE_NOOP("ui::frmMain", "デ ー タ:        (Hex)"));
    auto* data = Add<QLineEdit>(frame, "txtData");
    data->setText(QStringLiteral("FF"));
    dataLabel->setBuddy(data);
    // The labels carry blanks where the fields sat beside them; screen readers get a plain name.
    address->setAccessibleName(frmMain::tr("アドレス (Hex)"));
    data->setAccessibleName(frmMain::tr("データ (Hex)"));

    auto* program = Add<QRadioButton>(frame, "OptionProgram");
    program->setText(QStringLiteral("PROGRAM"));
    program->setChecked(true);
    auto* eeprom = Add<QRadioButton>(frame, "OptionEeprom");
    eeprom->setText(QStringLiteral("EEPROM"));

    auto* read = Add<QPushButton>(frame, "CmdRead");
    read->setText(frmMain::tr("PCﾊﾞｯﾌｧリード"));
    auto* write = Add<QPushButton>(frame, "CmdWrite");
    write->setText(frmMain::tr("PCﾊﾞｯﾌｧライト"));
    QLabel* note =
        AddLabel(frame, "Label5",
                 QT_TRANSLATE_NOOP("ui::frmMain", "ﾊﾞｯﾌｧ修正のみ。ﾃﾞﾊﾞｲｽには書込みません。"));

    for (QWidget* w : std::initializer_list<QWidget*>{address, data, program, eeprom, read, write})
        w->setFixedHeight(twips::toPixelsY(kRowHeight));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    grid->addWidget(addressLabel, 0, 0);
    grid->addWidget(address, 0, 1);
    grid->addWidget(program, 0, 2);
    grid->addWidget(read, 0, 3);
    grid->addWidget(dataLabel, 1, 0);
    grid->addWidget(data, 1, 1);
    grid->addWidget(eeprom, 1, 2);
    grid->addWidget(write, 1, 3);
    grid->addWidget(note, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    QObject::connect(address, &QLineEdit::textChanged, frame,
                     [&core = main.core()] { Guarded(core, actions::txtAddress_Change); });
    QObject::connect(read, &QPushButton::clicked, frame,
                     [&core = main.core()] { Guarded(core, actions::CmdRead_Click); });
    QObject::connect(write, &QPushButton::clicked, frame,
                     [&core = main.core()] { Guarded(core, actions::CmdWrite_Click); });
    return {.frame = frame,
            .address = address,
            .data = data,
            .program = program,
            .eeprom = eeprom,
            .read = read,
            .write = write};
}

}  // namespace ui
