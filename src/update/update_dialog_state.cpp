#include "update/update_dialog_state.h"

#include "views/views.h"

namespace update {

void resetDialog(UpdateDialogState& state) { state = UpdateDialogState{}; }

views::UpdateDialog& dialogView(const views::Views& views) { return *views.update; }

}  // namespace update
