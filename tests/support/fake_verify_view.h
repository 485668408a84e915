#pragma once

#include <vector>

#include "views/verify_view.h"

// VerifyView as plain data: every report shown, in order, and the rows and summary given with
// the last one. Rows given without a report shown first fail the test.
class FakeVerifyView final : public views::VerifyView {
public:
    std::vector<QString> reports;
    std::vector<views::VerifyRow> rows;
    QString summary;

    void showReport(const QString& report) override;
    void showRows(const std::vector<views::VerifyRow>& rows, const QString& summary) override;
};
