#pragma once

#include "views/verify_view.h"

class QtScreen;

// VerifyView over the window frmVerify and its view rtVerify.
class VerifyViewWidgets final : public views::VerifyView {
public:
    explicit VerifyViewWidgets(QtScreen& screen) : screen_(screen) {}

    void showReport(const QString& report) override;

private:
    QtScreen& screen_;
};
