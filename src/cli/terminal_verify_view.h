#pragma once

#include <QString>
#include <vector>

#include "views/verify_view.h"

namespace cli {

// The verify window on a terminal: the report it would show and its rows, kept for the run's report
// (the program shows it only when something differs).
class TerminalVerifyView final : public views::VerifyView {
public:
    bool reportShown() const { return shown_; }
    const QString& report() const { return report_; }
    const std::vector<views::VerifyRow>& rows() const { return rows_; }

    void showReport(const QString& report) override {
        report_ = report;
        shown_ = true;
    }

    void showRows(const std::vector<views::VerifyRow>& rows, const QString&) override {
        rows_ = rows;
    }

private:
    QString report_;
    std::vector<views::VerifyRow> rows_;
    bool shown_ = false;
};

}  // namespace cli
