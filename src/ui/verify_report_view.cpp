#include "ui/verify_report_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "actions/verify_pick.h"

namespace ui {

VerifyReportView::VerifyReportView(actions::Core& core, QWidget* parent)
    : QTextEdit(parent), core_(core) {
    // A cursor the arrow keys move, so that a row can be reached without the mouse.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QString pickHint =
        tr("相違の行をクリックするか、行を選んで Enter "
           "キーを押すと、その番地をダンプウィンドウに表示し、"
           "PCバッファメモリ修正に設定します。");
    setAccessibleDescription(pickHint);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblVerifySummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setAccessibleName(tr("相違の数"));
    summary_->setToolTip(pickHint);
    summary_->setAutoFillBackground(true);
    summary_->hide();
    connect(this, &QTextEdit::textChanged, this, [this] { setRows({}, QString()); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &VerifyReportView::lightCurrentRow);
}

void VerifyReportView::setRows(std::vector<views::VerifyRow> rows, const QString& summary) {
    rows_ = std::move(rows);
    summary_->setText(summary);
    // Its own name is all a screen reader says of the label: the counts go into its description.
    summary_->setAccessibleDescription(summary);
    summary_->setVisible(!summary.isEmpty());
    setViewportMargins(0, summary.isEmpty() ? 0 : summary_->sizeHint().height(), 0, 0);
    placeSummary();
    lightCurrentRow();
}

const views::VerifyRow* VerifyReportView::currentRow() const {
    const int line = textCursor().blockNumber();
    const auto it = std::find_if(rows_.begin(), rows_.end(),
                                 [line](const views::VerifyRow& row) { return row.line == line; });
    return it == rows_.end() ? nullptr : &*it;
}

void VerifyReportView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pickCurrentRow();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void VerifyReportView::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    // A drag selects text to copy; only a plain click picks.
    if (event->button() == Qt::LeftButton && !textCursor().hasSelection()) pickCurrentRow();
}

void VerifyReportView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    placeSummary();
}

void VerifyReportView::pickCurrentRow() {
    // A copy: the pick may show a new report, which drops the rows.
    if (const views::VerifyRow* row = currentRow())
        actions::rtVerify_Pick(core_, views::VerifyRow(*row));
}

void VerifyReportView::lightCurrentRow() {
    QList<QTextEdit::ExtraSelection> lit;
    if (currentRow()) {
        QTextEdit::ExtraSelection line;
        line.cursor = textCursor();
        line.cursor.clearSelection();
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        // The report's own ground tinted towards its text: the row reads under any palette
        // whose text reads on its ground, which a palette's alternate colour need not.
        const QColor ground = palette().color(QPalette::Active, QPalette::Base);
        const QColor text = palette().color(QPalette::Active, QPalette::Text);
        constexpr float kTint = 0.12f;
        line.format.setBackground(
            QColor::fromRgbF(ground.redF() + (text.redF() - ground.redF()) * kTint,
                             ground.greenF() + (text.greenF() - ground.greenF()) * kTint,
                             ground.blueF() + (text.blueF() - ground.blueF()) * kTint));
        lit.append(line);
    }
    setExtraSelections(lit);
}

void VerifyReportView::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // The lit row's colour comes from the palette.
    if (event->type() == QEvent::PaletteChange) lightCurrentRow();
}

void VerifyReportView::placeSummary() {
    const int frame = frameWidth();
    summary_->setGeometry(frame, frame, width() - 2 * frame, viewportMargins().top());
}

}  // namespace ui
