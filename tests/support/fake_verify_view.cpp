#include "support/fake_verify_view.h"

#include <gtest/gtest.h>

void FakeVerifyView::showReport(const QString& report) {
    reports.push_back(report);
    rows.clear();
    summary.clear();
}

void FakeVerifyView::showRows(const std::vector<views::VerifyRow>& newRows,
                              const QString& newSummary) {
    if (reports.empty()) ADD_FAILURE() << "verify rows without a report";
    rows = newRows;
    summary = newSummary;
}
