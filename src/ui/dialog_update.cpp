#include "actions/event_handlers.h"
#include "ui/dialog_update.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include "common/text_file.h"
#include "ui/font_fit.h"
#include "ui/twips.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

namespace ui {

namespace {

constexpr double kClientWidth = 6765;
constexpr double kClientHeight = 4800;
// The bottom edge of CmdUpdate and ProgressBar1; the status line starts a few pixels below.
constexpr double kProgressBottom = 3510 + 780;
constexpr int kStatusGap = 2;
// Between a button's icon and its caption, as the style draws them.
constexpr int kIconGap = 4;
const QColor kFailureColor(255, 0, 0);
// Black on that red reads at 5.25:1 whatever the system's palette.
const QColor kFailureTextColor(0, 0, 0);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* MakePortList(QWidget* parent, const char* name, const QString& accessibleName,
                        const QRect& place) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setAccessibleName(accessibleName);
    list->setGeometry(place);
    return list;
}

// The width a button needs for its icon and caption in `font`, with the style's margins.
int CaptionWidth(const QPushButton* button, const QFont& font) {
    const QStyle* style = button->style();
    int width = QFontMetrics(font).horizontalAdvance(button->text()) +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (!button->icon().isNull()) width += button->iconSize().width() + kIconGap;
    return width;
}

// "Version Read" is wider than its place in the system's font: the caption shrinks until it
// fits instead of losing its first and last letters.
void FitCaption(QPushButton* button) {
    button->setFont(ShrunkFont(button->font(), [button](const QFont& candidate) {
        return CaptionWidth(button, candidate) <= button->width();
    }));
}

QPushButton* MakeButton(update::Core& core, QWidget* parent, const char* name,
                        const QString& caption, const QRect& place,
                        void (*handler)(update::Core& core)) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    QObject::connect(button, &QPushButton::clicked, parent, [&core, handler] { handler(core); });
    return button;
}

// A text of Label3 with its line breaks as the screen shows them.
QString Shown(QString text) { return text.replace(common::kCrLf, QStringLiteral("\n")); }

// The largest font, up to the label's own, at which every one of `texts` fits the label whole
// (a text too wide for one line wraps and then no longer fits its height): the last line of the
// failure report must never be cut off.
void FitFont(QLabel* label, const QStringList& texts) {
    const QRect area = label->contentsRect();
    const auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (const QString& text : texts) {
            const QRect needed =
                metrics.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            if (needed.height() > area.height() || needed.width() > area.width()) return false;
        }
        return true;
    };
    label->setFont(ShrunkFont(label->font(), fits));
}

}  // namespace

Dialog_Update::Dialog_Update(actions::Core& core, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      core_(core) {
    setWindowTitle(common::Translated("update", update::kUpdateTitle));
    setModal(true);
    setFixedSize(twips::toPixelsX(kClientWidth), twips::toPixelsY(kClientHeight));
    buildPortLists();
    buildButtonsAndFields();
    buildStatusBar();
    for (QPushButton* button : findChildren<QPushButton*>()) FitCaption(button);
}

void Dialog_Update::buildPortLists() {
    // The captions end in a full-width colon right before the lists; with the system's fonts
    // they ran past their width and lost the colon, so they take the size that fits.
    QLabel* label1 = MakeLabel(this, "Label1", common::Translated("update", update::kLabel1Caption),
                               twips::toPixels(135, 180, 1650, 270));
    FitFont(label1, {common::Translated("update", update::kLabel1Caption)});
    portList_ = MakePortList(this, "Combo_ComPort", Dialog_Update::tr("通信ポート"),
                             twips::toPixels(1800, 135, 1365, 300));
    label1->setBuddy(portList_);
    connect(portList_, &QComboBox::activated, this,
            [this] { actions::Combo_ComPort_Click(core_); });

    QLabel* label2 = MakeLabel(this, "Label2", common::Translated("update", update::kLabel2Caption),
                               twips::toPixels(135, 540, 1650, 270));
    FitFont(label2, {common::Translated("update", update::kLabel2Caption)});
    speedList_ = MakePortList(this, "Combo_speed", Dialog_Update::tr("通信スピード"),
                              twips::toPixels(1800, 495, 1365, 300));
    // The line speed is fixed.
    speedList_->setEnabled(false);
    label2->setBuddy(speedList_);
    connect(speedList_, &QComboBox::activated, this, [this] { actions::Combo_speed_Click(core_); });

    okButton_ =
        MakeButton(core_, this, "OKButton", common::Translated("update", update::kOKButtonCaption),
                   twips::toPixels(5130, 90, 1500, 420), actions::OKButton_Click);

    // Line1 (grey) with Line2 (white) 20 twips right of and below it: one etched rule.
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    const QRect line = twips::toPixels(45, 945, 6660 + 20, 20);
    rule->setGeometry(line.x(), line.y(), line.width(), std::max(line.height(), 2));

    // 75 twips taller than the original 825 (still clear of CmdVersion): the system's Japanese
    // fonts set lines further apart than the font the layout was drawn for.
    label3_ = MakeLabel(this, "Label3", QString(), twips::toPixels(135, 1170, 6585, 900));
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The longest texts it shows: the instructions, the failure report with its reply byte, and
    // the refusal of a file with a long name, line number and reason.
    const QString longName = QStringLiteral("zkor415_firmware_v6_38.hex");
    FitFont(label3_, {Shown(update::InstructionsText()),
                      Shown(update::FailureReportText(QStringLiteral("FF"))),
                      Shown(update::RefusalReportText(
                          longName, 9999,
                          QCoreApplication::translate(
                              "image", "レコードタイプ %1 のデータバイト数 %2 が不正です")
                              .arg(QStringLiteral("05"))
                              .arg(255))),
                      Shown(update::RefusalReportText(
                          longName, 9999,
                          QCoreApplication::translate(
                              "update", "アドレス %1 がアップデータの範囲 (0000～7FFF) の外です")
                              .arg(QStringLiteral("10000"))))});
}

void Dialog_Update::buildButtonsAndFields() {
    cmdVersion_ = MakeButton(core_, this, "CmdVersion", update::kCmdVersionCaption,
                             twips::toPixels(90, 2115, 1185, 465), actions::CmdVersion_Click);
    versionField_ = new QLineEdit(this);
    versionField_->setObjectName(QStringLiteral("Text_FirmwareVersion"));
    versionField_->setReadOnly(true);
    versionField_->setAccessibleName(Dialog_Update::tr("ファームウエアバージョン"));
    versionField_->setGeometry(twips::toPixels(1350, 2115, 5325, 465));

    cmdOpen_ = MakeButton(core_, this, "CmdOpen", update::kCmdOpenCaption,
                          twips::toPixels(90, 2655, 1185, 780), actions::CmdOpen_Click);
    cmdOpen_->setToolTip(common::Translated("update", update::kCmdOpenTip));
    cmdOpen_->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    fileField_ = new QPlainTextEdit(this);
    fileField_->setObjectName(QStringLiteral("Text_File"));
    fileField_->setReadOnly(true);
    fileField_->setWordWrapMode(QTextOption::WrapAnywhere);
    fileField_->setTabChangesFocus(true);
    fileField_->setAccessibleName(Dialog_Update::tr("アップデートファイル"));
    fileField_->setGeometry(twips::toPixels(1350, 2655, 5325, 735));

    cmdUpdate_ = MakeButton(core_, this, "CmdUpdate", update::kCmdUpdateCaption,
                            twips::toPixels(90, 3510, 1185, 780), actions::CmdUpdate_Click);
    cmdUpdate_->setToolTip(common::Translated("update", update::kCmdUpdateTip));
    cmdUpdate_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    // Centred, the transfer note stands inside the bar in every style.
    progressBar_->setAlignment(Qt::AlignCenter);
    progressBar_->setAccessibleName(Dialog_Update::tr("進行状況"));
    progressBar_->setGeometry(twips::toPixels(1350, 3510, 5370, 780));
    enableCommands();
}

void Dialog_Update::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(bar);
    statusPanel_->setObjectName(QStringLiteral("StatusBar1Panel1"));
    statusPanel_->setTextFormat(Qt::PlainText);
    statusPanel_->setAccessibleName(Dialog_Update::tr("状態"));
    bar->addWidget(statusPanel_, 1);
    // The whole strip below the progress bar: the height an empty panel asks for leaves no room
    // for the descenders of the Japanese fallback font, so underscores and the like were cut off.
    const int top = twips::toPixelsY(kProgressBottom) + kStatusGap;
    bar->setGeometry(0, top, this->width(), this->height() - top);
}

void Dialog_Update::reject() { update::Dialog_Update_CloseRequest(core_); }

void Dialog_Update::closeEvent(QCloseEvent* event) {
    // The handler unloads the dialog itself when it may close.
    event->ignore();
    update::Dialog_Update_CloseRequest(core_);
}

void Dialog_Update::setStatus(const QString& text) {
    const QString shown = Shown(text);
    statusPanel_->setText(shown);
    // The panel's own name is all a screen reader says of it: what it shows goes into its
    // description.
    statusPanel_->setAccessibleDescription(shown);
}

void Dialog_Update::setNote(const QString& text, bool failure) {
    label3_->setText(Shown(text));
    // The report fills the label with red and writes on it in black: a fixed background with the
    // palette's text colour would fade under some themes.
    QPalette palette;
    if (failure) {
        palette = label3_->palette();
        palette.setColor(QPalette::Window, kFailureColor);
        palette.setColor(QPalette::WindowText, kFailureTextColor);
    }
    label3_->setAutoFillBackground(failure);
    label3_->setPalette(palette);
}

void Dialog_Update::allowUpdate(bool allowed) {
    updateAllowed_ = allowed;
    enableCommands();
}

void Dialog_Update::allowVersionRead(bool allowed) {
    versionReadAllowed_ = allowed;
    enableCommands();
}

void Dialog_Update::setTransferRunning(bool running) {
    transferRunning_ = running;
    enableCommands();
}

void Dialog_Update::setTransferNote(const QString& note) {
    // A bar without a value yet draws no text at all; at its minimum it looks just as empty.
    if (progressBar_->value() < progressBar_->minimum())
        progressBar_->setValue(progressBar_->minimum());
    progressBar_->setFormat(note);
    progressBar_->setTextVisible(!note.isEmpty());
    progressBar_->setAccessibleDescription(note);
}

void Dialog_Update::enableCommands() {
    const bool idle = !transferRunning_;
    portList_->setEnabled(idle);
    okButton_->setEnabled(idle);
    cmdOpen_->setEnabled(idle);
    cmdUpdate_->setEnabled(idle && updateAllowed_);
    cmdVersion_->setEnabled(idle && versionReadAllowed_);
}

}  // namespace ui
