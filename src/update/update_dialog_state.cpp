#include "update/update_dialog_state.h"

#include "update/core.h"

namespace update {

void resetDialog(Core& core) { core.updateDialog = UpdateDialogState{}; }

views::UpdateDialog& dialogView(Core& core) { return *core.services.views.update; }

}  // namespace update
