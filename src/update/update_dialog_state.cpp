#include "update/update_dialog_state.h"

#include "update/core.h"

namespace update {

UpdateDialogState& dialog(Core& core) { return core.updateDialog; }

void resetDialog(Core& core) { dialog(core) = UpdateDialogState{}; }

views::UpdateDialog& dialogView(Core& core) { return *core.services.views.update; }

}  // namespace update
