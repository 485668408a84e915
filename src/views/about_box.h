#pragma once

#include <QString>

namespace views {

enum class AboutLabel { Title, Version, Description, Disclaimer };

// The About box: the program's title, version and version information, and the support line.
class AboutBox {
public:
    virtual ~AboutBox() = default;

    // Creates the box, hidden, with its labels empty.
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    virtual void setLabel(AboutLabel label, const QString& text) = 0;
    // Shows the open box modally; returns when it has closed.
    virtual void showModal() = 0;
    virtual void close() = 0;
};

}  // namespace views
