#pragma once

#include <QString>

#include "views/verify_view.h"

namespace cli {

// The verify window on a terminal: the report it would show, kept for the run's report (the
// program shows it only when something differs).
class TerminalVerifyView final : public views::VerifyView {
public:
    bool reportShown() const { return shown_; }
    const QString& report() const { return report_; }

    void showReport(const QString& report) override {
        report_ = report;
        shown_ = true;
    }

    // The rows are for picking in a window; the run's report reads the report itself.
    void showRows(const std::vector<views::VerifyRow>&, const QString&) override {}

private:
    QString report_;
    bool shown_ = false;
};

}  // namespace cli
