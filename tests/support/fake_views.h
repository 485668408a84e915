#pragma once

#include "support/fake_about_box.h"
#include "support/fake_buffer_editor.h"
#include "support/fake_device_index.h"
#include "support/fake_device_panel.h"
#include "support/fake_dump_views.h"
#include "support/fake_message_dialog.h"
#include "support/fake_port_dialog.h"
#include "support/fake_prompts.h"
#include "support/fake_status_bar.h"
#include "support/fake_update_dialog.h"
#include "support/fake_verify_view.h"
#include "support/fake_window_places.h"
#include "views/views.h"

// Every view as plain data, fresh for each test.
struct FakeViews {
    views::Views bundle() {
        return {&message, &status, &device,  &dumps,  &verify, &port,
                &update,  &places, &prompts, &buffer, &about,  &index};
    }

    FakeMessageDialog message;
    FakeStatusBar status;
    FakeDevicePanel device;
    FakeDumpViews dumps;
    FakeVerifyView verify;
    FakePortDialog port;
    FakeUpdateDialog update;
    FakeWindowPlaces places;
    FakePrompts prompts;
    FakeBufferEditor buffer;
    FakeAboutBox about;
    FakeDeviceIndex index;
};
