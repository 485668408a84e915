#include "update/update_dialog_state.h"

namespace update {

UpdateDialogState& dialog() {
    static UpdateDialogState s;
    return s;
}

void resetDialog() { dialog() = UpdateDialogState{}; }

}  // namespace update
