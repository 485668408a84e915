#pragma once

namespace views {

class MessageDialog;
class StatusBar;
class DevicePanel;
class DumpViews;
class VerifyView;
class PortDialog;
class UpdateDialog;
class WindowPlaces;
class Prompts;
class BufferEditor;
class AboutBox;
class DeviceIndex;

// The views a front end offers the core. Each points at the front end's implementation for the
// whole run; the front end owns them.
struct Views {
    MessageDialog* message = nullptr;
    StatusBar* status = nullptr;
    DevicePanel* device = nullptr;
    DumpViews* dumps = nullptr;
    VerifyView* verify = nullptr;
    PortDialog* port = nullptr;
    UpdateDialog* update = nullptr;
    WindowPlaces* places = nullptr;
    Prompts* prompts = nullptr;
    BufferEditor* buffer = nullptr;
    AboutBox* about = nullptr;
    DeviceIndex* index = nullptr;
};

}  // namespace views
