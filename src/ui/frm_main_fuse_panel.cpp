#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "actions/event_handlers.h"
#include "actions/main_commands.h"
#include "devices/device_selection.h"
#include "devices/reset_pin_warning.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"
#include "ui/fuse_file_mark.h"
#include "ui/twips.h"

namespace ui {

namespace {

using views::PanelList;

// One fuse field of Frame2: the core's list, its combo box, the label carrying the field's name,
// the list's hint.
struct FuseField {
    PanelList panelList;
    const char* list;
    const char* label;
    const char* caption;
    // Shown as the list's tooltip; an empty string means no tooltip.
    const char* hint;
};

// In two columns of five, top to bottom.
constexpr FuseField kFuseFields[] = {
    {PanelList::Sut, "Combo_SUT", "Lbl_SUT", "SUT",
     QT_TRANSLATE_NOOP("ui::frmMain", "スタートアップタイムセレクト　[ Msb...Lsb ]")},
    {PanelList::Ckopt, "Combo_CKOPT", "Lbl_CKOPT", "CKOPT", ""},
    {PanelList::Pllck, "Combo_PLLCK", "Lbl_PLLCK", "PLLCK", ""},
    {PanelList::Eesave, "Combo_EESAVE", "Lbl_EESAVE", "EESAVE", ""},
    {PanelList::Bodlevel, "Combo_BODLEVEL", "Lbl_BODLEVEL", "BODLEVEL",
     QT_TRANSLATE_NOOP("ui::frmMain", "ＢＯＤレベル")},
    {PanelList::Boden, "Combo_BODEN", "Lbl_BODEN", "BODEN",
     QT_TRANSLATE_NOOP("ui::frmMain", "ＢＯＤ有効ビット")},
    {PanelList::Cksel, "Combo_CKSEL", "Lbl_CKSEL", "CKSEL",
     QT_TRANSLATE_NOOP("ui::frmMain", "リセットディレイセレクト　CKS[ Msb...Lsb ]")},
    {PanelList::Rstdisbl, "Combo_RSTDISABL", "Lbl_RSTDISABL", "RSTDISBL",
     QT_TRANSLATE_NOOP("ui::frmMain", "ＰＢ５端子、リセット機能無効ビット")},
    {PanelList::Rcen, "Combo_RCEN", "Lbl_RCEN", "RCEN",
     QT_TRANSLATE_NOOP("ui::frmMain", "ＲＣオシレータ有効ビット")},
    {PanelList::Fstrt, "Combo_FSTRT", "Lbl_FSTRT", "FSTRT",
     QT_TRANSLATE_NOOP("ui::frmMain", "ファーストスタートアップ有効ビット")},
};
// Also decides where a table row lands: the index divided by this is the column, and the remainder
// is the row.
constexpr int kRowsPerColumn = 5;

// Captions and hints in the language of the run (the field names are the same in every one).
QString Translated(const char* text) { return frmMain::tr(text); }

// A frame, label or button with its caption, at its place.
template <typename W>
W* Add(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* widget = new W(Translated(caption), parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// A list with the label that names it; the label's text is the list's accessible name.
QComboBox* AddLabelledList(QWidget* parent, const char* list, const char* label,
                           const char* caption, const char* hint, double left, double top,
                           double labelWidth, double listWidth) {
    QLabel* name =
        Add<QLabel>(parent, label, caption, twips::toPixels(left, top + 45, labelWidth, 255));
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(list));
    combo->setGeometry(twips::toPixels(left + labelWidth, top, listWidth, 315));
    combo->setAccessibleName(Translated(caption));
    combo->setToolTip(Translated(hint));
    name->setBuddy(combo);
    return combo;
}

// The device list shares Frame1 (its frame) with the two memory-size labels.
void AddMemorySizeLabels(frmMain& main, FusePanelControls& controls) {
    QComboBox* device = main.deviceList();
    QWidget* frame = device->parentWidget();
    device->setGeometry(twips::toPixels(120, 300, 2400, 360));
    controls.programSize =
        Add<QLabel>(frame, "Label3", QT_TRANSLATE_NOOP("ui::frmMain", "PGMﾒﾓﾘ   :--- word"),
                    twips::toPixels(2580, 255, 2220, 240));
    controls.eepromSize =
        Add<QLabel>(frame, "Label4", QT_TRANSLATE_NOOP("ui::frmMain", "EEPROMﾒﾓﾘ:--- byte"),
                    twips::toPixels(2580, 495, 2220, 240));
    QObject::connect(device, &QComboBox::activated,
                     [&core = main.core()](int index) { devices::ChooseDevice(core, index); });
}

// Only the user's pick (activated, not a change by program) reaches the core, so a selection the
// core makes runs its handler once, from the core.
void ConnectPick(frmMain& main, QComboBox* list, PanelList panelList) {
    // The user's own choice replaces the file's values.
    QObject::connect(list, &QComboBox::activated,
                     [&main] { MarkFileValues(main.fusePanel(), {}); });
    QObject::connect(list, &QComboBox::activated, [&core = main.core(), panelList](int index) {
        actions::Combo_LockFuse_Click(core, panelList, index);
    });
}

void AddFuseFrame(frmMain& main, QWidget* frame4, FusePanelControls& controls) {
    QGroupBox* frame2 =
        Add<QGroupBox>(frame4, "Frame2", kFuseFrameTitle.toUtf8().constData(), twips::toPixels(90, 225, 4695, 1875));
    for (int i = 0; i < static_cast<int>(std::size(kFuseFields)); ++i) {
        const FuseField& f = kFuseFields[i];
        const double left = i < kRowsPerColumn ? 60 : 2370;
        const double top = 255 + (i % kRowsPerColumn) * 315;
        QComboBox* list =
            AddLabelledList(frame2, f.list, f.label, f.caption, f.hint, left, top, 960, 1320);
        ConnectPick(main, list, f.panelList);
        controls.lists[static_cast<int>(f.panelList)] = list;
    }
    controls.fuseFrame = frame2;
}

void AddLockFrame(frmMain& main, QWidget* frame4, FusePanelControls& controls) {
    QGroupBox* frame3 = Add<QGroupBox>(frame4, "Frame3", kLockFrameTitle.toUtf8().constData(),
                                       twips::toPixels(90, 2130, 4695, 600));
    QComboBox* list =
        AddLabelledList(frame3, "Combo_LockBit", "Label6", "Lock bit", "", 120, 225, 930, 3495);
    ConnectPick(main, list, PanelList::Lock);
    controls.lists[static_cast<int>(PanelList::Lock)] = list;
    controls.lockFrame = frame3;
}

QLabel* AddCalibrationFrame(QWidget* frame4) {
    QGroupBox* frame5 = Add<QGroupBox>(frame4, "Frame5",
                                       QT_TRANSLATE_NOOP("ui::frmMain", "発振校正値 1・・・ 8MHz"),
                                       twips::toPixels(90, 2775, 2340, 690));
    QLabel* value = Add<QLabel>(frame5, "Lbl_READCALIB", "", twips::toPixels(105, 300, 2130, 300));
    value->setToolTip(frmMain::tr("キャリブレーションリードデータ　表示のみ"));
    value->setAccessibleName(frmMain::tr("発振校正値"));
    return value;
}

void AddLockFuseButtons(actions::Core& core, QWidget* frame4, FusePanelControls& controls) {
    QPushButton* read = Add<QPushButton>(frame4, "cmdFuseRead",
                                         QT_TRANSLATE_NOOP("ui::frmMain", "Lock＆Fuseリード"),
                                         twips::toPixels(2520, 2805, 2265, 315));
    QPushButton* write = Add<QPushButton>(frame4, "cmdFuseWrite",
                                          QT_TRANSLATE_NOOP("ui::frmMain", "Lock＆Fuseライト"),
                                          twips::toPixels(2520, 3150, 2265, 315));
    QObject::connect(read, &QPushButton::clicked, [&core] { actions::cmdFuseRead_Click(core); });
    QObject::connect(write, &QPushButton::clicked, [&core] { actions::cmdFuseWrite_Click(core); });
    controls.fuseRead = read;
    controls.fuseWrite = write;
}

}  // namespace

FusePanelControls AddFusePanel(frmMain& main) {
    FusePanelControls controls;
    AddMemorySizeLabels(main, controls);
    QGroupBox* frame4 =
        Add<QGroupBox>(main.panel(), "Frame4",
                       QT_TRANSLATE_NOOP("ui::frmMain", "Lock/Fuse ビット ＆ Calib.データ"),
                       twips::toPixels(90, 2385, 4875, 3525));
    AddFuseFrame(main, frame4, controls);
    AddLockFrame(main, frame4, controls);
    controls.calibration = AddCalibrationFrame(frame4);
    AddLockFuseButtons(main.core(), frame4, controls);
    return controls;
}

}  // namespace ui
