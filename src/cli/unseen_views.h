#pragma once

#include "views/device_index.h"
#include "views/dump_views.h"
#include "views/verify_view.h"

namespace cli {

// Windows a terminal has no place for. The dump files behind them are still written to the run
// folder.
class UnseenDumpViews final : public views::DumpViews {
public:
    void showDump(views::Memory, const QString&) override {}
    void setCaption(views::Memory, const QString&) override {}
    void markLocation(views::Memory, std::int32_t) override {}
};

// The run's report lists a verify's differences from its outcome; the report file is written
// to the run folder.
class UnseenVerifyView final : public views::VerifyView {
public:
    void showReport(const QString&) override {}
    void showRows(const std::vector<views::VerifyRow>&, const QString&) override {}
};

class UnseenDeviceIndex final : public views::DeviceIndex {
public:
    void showSocket(views::Socket) override {}
};

}  // namespace cli
