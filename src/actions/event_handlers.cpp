#include "actions/event_handlers.h"

#include "common/cancel_request.h"
#include "common/messages.h"
#include "devices/device_selection.h"
#include "devices/reset_pin_warning.h"
#include "image/buffer_edit.h"
#include "update/update_commands.h"

namespace actions {

void mnuFirmwareUpdate_Click(update::Core& core) { update::ShowUpdateDialog(core); }
void Combo_ComPort_Click(update::Core& core) { update::RememberUpdatePort(core); }
void Combo_speed_Click(update::Core& core) { update::RememberUpdateSpeed(core); }
void CmdOpen_Click(update::Core& core) { update::ChooseUpdateFile(core); }
void CmdVersion_Click(update::Core& core) { update::ReadLoaderVersion(core); }
void CmdUpdate_Click(update::Core& core) { update::UpdateFirmware(core); }
void OKButton_Click(update::Core& core) { update::Dialog_Update_CloseRequest(core); }

void CmdRead_Click(image::Core& core) { image::ShowBufferLocation(core); }
void txtAddress_Change(image::Core& core) { image::CheckTypedAddress(core); }
void CmdWrite_Click(image::Core& core) { image::WriteBufferLocation(core); }
void Combo_device_Click(devices::Core& core) { devices::ApplyChosenDevice(core); }
void Combo_LockFuse_Click(devices::Core& core, views::PanelList list, int index) {
    devices::ChoosePanelListItem(core, list, index);
}

void frmMsg_Button_Click(common::Core& core) { core.services.views.message->close(); }
void Cmd_abort_Click(common::Core& core) {
    common::RequestCancel(core, *core.services.views.message);
}

}  // namespace actions
