#pragma once

#include <QTextEdit>
#include <vector>

#include "actions/core.h"
#include "views/verify_view.h"

class QLabel;

namespace ui {

// The verify window's view: the report as text, a summary line above it inside the view's frame
// (so the view still fills the window), and the difference lines as rows to pick, with a click or
// with Enter on the line the cursor stands on. The cursor's row is lit.
class VerifyReportView final : public QTextEdit {
    Q_OBJECT
public:
    VerifyReportView(actions::Core& core, QWidget* parent);

    // The rows of the text just set, and the summary line; a new text drops both.
    void setRows(std::vector<views::VerifyRow> rows, const QString& summary);
    QLabel* summaryLine() const { return summary_; }
    // The row of the line the cursor stands on, or nullptr.
    const views::VerifyRow* currentRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pickCurrentRow();
    void lightCurrentRow();
    void placeSummary();

    actions::Core& core_;
    std::vector<views::VerifyRow> rows_;
    QLabel* summary_ = nullptr;
};

}  // namespace ui
