#include "update/update_dialog_state.h"

#include "app/state.h"

namespace update {

UpdateDialogState& dialog() { return app::state().updateDialog; }

void resetDialog() { dialog() = UpdateDialogState{}; }

views::UpdateDialog& dialogView() { return *app::state().views.update; }

}  // namespace update
