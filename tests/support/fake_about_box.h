#pragma once

#include <QString>
#include <functional>
#include <map>

#include "views/about_box.h"

// AboutBox as plain data. `whileShown` stands for the user while the box is shown modally:
// showing it without one, opening it while open, or any other call while it is not open, fails
// the test. The labels keep their texts after the box has closed.
class FakeAboutBox final : public views::AboutBox {
public:
    bool opened = false;
    int showings = 0;
    std::function<void()> whileShown;
    std::map<views::AboutLabel, QString> labels;

    QString label(views::AboutLabel which) const;

    void open() override;
    bool isOpen() const override { return opened; }
    void setLabel(views::AboutLabel which, const QString& text) override;
    void showModal() override;
    void close() override;

private:
    bool expectOpen(const char* call) const;
};
