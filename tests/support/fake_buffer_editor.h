#pragma once

#include <optional>
#include <vector>

#include "views/buffer_editor.h"

// BufferEditor as plain data. The test types into the fields and picks the memory; reading a
// field or the memory the test has not set fails the test.
class FakeBufferEditor final : public views::BufferEditor {
public:
    std::optional<QString> address;
    std::optional<QString> data;
    std::optional<views::Memory> chosen;
    std::vector<QString> shownData;  // showData calls, in order

    QString addressText() const override;
    QString dataText() const override;
    views::Memory memory() const override;
    // The value also stands in the data field from then on.
    void showData(const QString& text) override;
    void showLocation(views::Memory memory, const QString& address) override;
};
