#pragma once

#include "views/buffer_editor.h"

namespace ui {

class WindowRegistry;
struct ModifyFrameControls;

// BufferEditor over frmMain's frame frmModify: txtAddress, txtData, OptionProgram, OptionEeprom.
class BufferEditorWidgets final : public views::BufferEditor {
public:
    explicit BufferEditorWidgets(WindowRegistry& windows) : windows_(windows) {}

    QString addressText() const override;
    QString dataText() const override;
    views::Memory memory() const override;
    void showData(const QString& text) override;
    void showLocation(views::Memory memory, const QString& address) override;

private:
    // The frame's controls, or nullptr while the main window is not loaded.
    const ModifyFrameControls* frame() const;

    // Held by reference and not owned, so the registry must outlive this object.
    WindowRegistry& windows_;
};

}  // namespace ui
