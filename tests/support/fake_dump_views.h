#pragma once

#include <optional>

#include "views/dump_views.h"

// DumpViews as plain data: what each dump window shows and its caption. A dump text with a CR
// in it fails the test: the windows are given lines ended by LF.
class FakeDumpViews final : public views::DumpViews {
public:
    struct Window {
        QString text;
        QString caption;
        int shown = 0;              // showDump calls
        std::optional<int> marked;  // the location marked since the dump was last shown
    };

    Window program;
    Window eeprom;

    Window& operator[](views::Memory memory) {
        return memory == views::Memory::Program ? program : eeprom;
    }

    void showDump(views::Memory memory, const QString& text) override;
    void setCaption(views::Memory memory, const QString& caption) override {
        (*this)[memory].caption = caption;
    }
    void markLocation(views::Memory memory, std::int32_t address) override {
        (*this)[memory].marked = address;
    }
};
