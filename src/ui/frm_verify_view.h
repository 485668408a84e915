#pragma once

#include "views/verify_view.h"

namespace ui {

class WindowRegistry;

// VerifyView over the window frmVerify and its view rtVerify.
class VerifyViewWidgets final : public views::VerifyView {
public:
    explicit VerifyViewWidgets(WindowRegistry& windows) : windows_(windows) {}

    void showReport(const QString& report) override;
    void showRows(const std::vector<views::VerifyRow>& rows, const QString& summary) override;

private:
    WindowRegistry& windows_;
};

}  // namespace ui
