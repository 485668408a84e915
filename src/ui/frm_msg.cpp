#include "actions/event_handlers.h"
#include "ui/frm_msg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "common/cancel_request.h"
#include "common/messages.h"
#include "ui/font_fit.h"
#include "ui/twips.h"

namespace ui {

namespace {

// The message label: a text with more lines than its place holds in the system's font (the
// connection failure has three) takes the largest smaller font that shows it whole, instead of
// losing its last line behind the button row.
class MessageLabel final : public QLabel {
public:
    explicit MessageLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (text() != fittedText_) fitFont();
        QLabel::paintEvent(event);
    }

private:
    void fitFont() {
        fittedText_ = text();
        // A closing line break adds an empty line at the bottom that needs no room.
        QString shown = fittedText_;
        while (shown.endsWith(u'\n')) shown.chop(1);
        const QRect area = contentsRect();
        const auto fits = [&](const QFont& candidate) {
            const QRect needed = QFontMetrics(candidate).boundingRect(
                area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);
            return needed.height() <= area.height() && needed.width() <= area.width();
        };
        const QFont candidate = ShrunkFont(parentWidget()->font(), fits);
        if (candidate != font()) setFont(candidate);
    }

    QString fittedText_;
};

// The bar's band, whole or ending short of 中止, which takes the place of the never shown
// Cmd_cancels.
constexpr double kBarLeft = 180;
constexpr double kBarTop = 990;
constexpr double kBarWidth = 5280;
constexpr double kBarHeight = 210;
constexpr double kAbortLeft = 3825;
constexpr double kButtonGap = 90;
}  // namespace

frmMsg::frmMsg(actions::Core& core, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), core_(core) {
    setWindowTitle(QStringLiteral("Mireth"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twips::toPixels(0, 0, 5625, 1320).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setGeometry(twips::toPixels(120, 135, 480, 480));
    icon->setAccessibleName(frmMsg::tr("情報"));

    txtMsg_ = new MessageLabel(this);
    txtMsg_->setObjectName(QStringLiteral("txtMsg"));
    txtMsg_->setGeometry(twips::toPixels(675, 135, 4830, 735));
    txtMsg_->setWordWrap(true);
    txtMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtMsg_->setTextFormat(Qt::PlainText);

    ProgBar_ = new QProgressBar(this);
    ProgBar_->setObjectName(QStringLiteral("ProgBar"));
    ProgBar_->setGeometry(twips::toPixels(kBarLeft, kBarTop, kBarWidth, kBarHeight));
    ProgBar_->setTextVisible(false);
    ProgBar_->setAccessibleName(frmMsg::tr("進行状況"));

    const struct {
        const char* name;
        const char* caption;
        double left;
    } buttons[] = {
        {"Cmd_oks", "OK", 540}, {"Cmd_okm", "OK", 2160}, {"Cmd_cancels", "CANCEL", 3825}};
    QPushButton* row[std::size(buttons)] = {};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].caption), this);
        button->setObjectName(QString::fromLatin1(buttons[i].name));
        button->setGeometry(twips::toPixels(buttons[i].left, 900, 1275, 330));
        button->hide();
        connect(button, &QPushButton::clicked, this,
                [this] { actions::frmMsg_Button_Click(core_); });
        row[i] = button;
    }
    // The row from the left: Cmd_oks, Cmd_okm, Cmd_cancels.
    Cmd_okm_ = row[1];
    setTabOrder(Cmd_okm_, row[0]);

    Cmd_abort_ = new QPushButton(frmMsg::tr("中止"), this);
    Cmd_abort_->setObjectName(QStringLiteral("Cmd_abort"));
    Cmd_abort_->setAccessibleName(frmMsg::tr("中止"));
    Cmd_abort_->setGeometry(twips::toPixels(kAbortLeft, 900, 1275, 330));
    // Enter must not stop an operation the user only glanced at: only a click, Space or Escape.
    Cmd_abort_->setAutoDefault(false);
    Cmd_abort_->hide();
    connect(Cmd_abort_, &QPushButton::clicked, this, [this] { actions::Cmd_abort_Click(core_); });
}

void frmMsg::showAbort(bool shown) {
    Cmd_abort_->setVisible(shown);
    const double right = shown ? kAbortLeft - kButtonGap : kBarLeft + kBarWidth;
    ProgBar_->setGeometry(twips::toPixels(kBarLeft, kBarTop, right - kBarLeft, kBarHeight));
}

void frmMsg::reject() {
    if (Cmd_abort_->isVisible()) {
        Cmd_abort_->click();
        return;
    }
    QDialog::reject();
}

void frmMsg::closeEvent(QCloseEvent* event) {
    // A closed note would come back with the next word, without 中止: the operation is using it.
    if (Cmd_abort_->isVisible()) {
        event->ignore();
        Cmd_abort_->click();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace ui
