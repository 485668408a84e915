#pragma once

#include "views/device_index.h"
#include "views/dump_views.h"

namespace cli {

// Windows a terminal has no place for. The dump files behind them are still written to the run
// folder.
class UnseenDumpViews final : public views::DumpViews {
public:
    void showDump(views::Memory, const QString&) override {}
    void setCaption(views::Memory, const QString&) override {}
    void markLocation(views::Memory, std::int32_t) override {}
};

class UnseenDeviceIndex final : public views::DeviceIndex {
public:
    void showSocket(views::Socket) override {}
};

}  // namespace cli
