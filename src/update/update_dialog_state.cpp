#include "update/update_dialog_state.h"

#include "common/state.h"

namespace update {

UpdateDialogState& dialog() { return app::state().updateDialog; }

void resetDialog() { dialog() = UpdateDialogState{}; }

views::UpdateDialog& dialogView() { return *app::state().services.views.update; }

}  // namespace update
