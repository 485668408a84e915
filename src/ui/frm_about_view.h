#pragma once

#include "views/about_box.h"

namespace ui {

class WindowRegistry;

// AboutBox over frmAbout.
class AboutBoxWidgets final : public views::AboutBox {
public:
    explicit AboutBoxWidgets(WindowRegistry& windows) : windows_(windows) {}

    void open() override;
    bool isOpen() const override;
    void setLabel(views::AboutLabel label, const QString& text) override;
    void showModal() override;
    void close() override;

private:
    WindowRegistry& windows_;
};

}  // namespace ui
