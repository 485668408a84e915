#pragma once

#include "ui/dialog_update_view.h"
#include "ui/frm_about_view.h"
#include "ui/frm_com_view.h"
#include "ui/frm_dumps_view.h"
#include "ui/frm_index_view.h"
#include "ui/frm_main_device_view.h"
#include "ui/frm_main_modify_view.h"
#include "ui/frm_main_status_view.h"
#include "ui/frm_msg_view.h"
#include "ui/frm_verify_view.h"
#include "ui/frm_windows_places.h"
#include "ui/qt_prompts.h"
#include "views/views.h"

namespace common {
class Clock;
}

namespace ui {

// Every view of the program over its real windows, for the whole run.
class QtViews {
public:
    QtViews(WindowRegistry& windows, const common::Clock& clock)
        : message(windows, clock),
          status(windows),
          device(windows),
          dumps(windows),
          verify(windows),
          port(windows),
          update(windows),
          places(windows),
          prompts(windows),
          buffer(windows),
          about(windows),
          index(windows) {}
    QtViews(const QtViews&) = delete;
    QtViews& operator=(const QtViews&) = delete;

    views::Views bundle() {
        return {&message, &status, &device,  &dumps,  &verify, &port,
                &update,  &places, &prompts, &buffer, &about,  &index};
    }

    MessageDialogWidgets message;
    StatusBarWidgets status;
    DevicePanelWidgets device;
    DumpViewsWidgets dumps;
    VerifyViewWidgets verify;
    PortDialogWidgets port;
    UpdateDialogWidgets update;
    WindowPlacesWidgets places;
    PromptsWidgets prompts;
    BufferEditorWidgets buffer;
    AboutBoxWidgets about;
    DeviceIndexWidgets index;
};

}  // namespace ui
