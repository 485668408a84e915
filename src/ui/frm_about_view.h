#pragma once

#include "views/about_box.h"

class QtScreen;

// AboutBox over frmAbout.
class AboutBoxWidgets final : public views::AboutBox {
public:
    explicit AboutBoxWidgets(QtScreen& screen) : screen_(screen) {}

    void open() override;
    bool isOpen() const override;
    void setLabel(views::AboutLabel label, const QString& text) override;
    void showModal() override;
    void close() override;

private:
    QtScreen& screen_;
};
