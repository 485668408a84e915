#include "actions/verify_pick.h"

#include "actions/run_as_operation.h"
#include "actions/window_layout.h"
#include "image/buffer_edit.h"
#include "image/hex_text.h"
#include "views/buffer_editor.h"
#include "views/dump_views.h"
#include "views/window_places.h"

namespace actions {

namespace {

void Pick(Core& core, const views::VerifyRow& row) {
    const views::Views& v = core.services.views;
    const bool program = row.memory == views::Memory::Program;
    const views::PlacedWindow window =
        program ? views::PlacedWindow::ProgramDump : views::PlacedWindow::EepromDump;
    if (!v.places->isOpen(window))
        (program ? mmuOpenProgramWindow_Click : mmuOpenEEpromWindow_Click)(core);
    v.places->bringForward(window);
    v.dumps->markLocation(row.memory, row.address);
    v.buffer->showLocation(row.memory, image::HexWordText(row.address));
    // PCﾊﾞｯﾌｧリード: the image's value, or the range message when the device has changed since.
    image::ShowBufferLocation(core);
}

}  // namespace

void rtVerify_Pick(Core& core, const views::VerifyRow& row) {
    actions::RunAsOperation(core, [&core, &row] { Pick(core, row); });
}

}  // namespace actions
