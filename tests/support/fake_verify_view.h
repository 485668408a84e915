#pragma once

#include <vector>

#include "views/verify_view.h"

// VerifyView as plain data: every report shown, in order.
class FakeVerifyView final : public views::VerifyView {
public:
    std::vector<QString> reports;

    void showReport(const QString& report) override { reports.push_back(report); }
};
