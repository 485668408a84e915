#include "ops/lock_fuse_read.h"

#include <array>

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/connect.h"
#include "link/reply_wait.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {
ui::Core& st() { return app::state(); }

void ShowCalibration(int count) {
    QString caption;
    for (int i = 0; i < count; ++i) {
        caption += QStringLiteral("0x") +
                   app::HexByteText(st().selection.CalibrationBytes[static_cast<std::size_t>(i)]);
        // The ATtiny26L shows its four values each followed by a space.
        if (count > 1) caption += u' ';
    }
    st().services.views.device->showCalibration(caption);
}

// One read of a family's column: the command, then the lists set from its byte whether or not
// the command succeeded. `header` (ATtiny26L only) is traced before the command.
struct ReadStep {
    void (*sequence)() = nullptr;
    void (*show)() = nullptr;
    const char* header = nullptr;
};

struct FamilyReads {
    LockFuseFamily family;
    std::array<ReadStep, 4> steps;
};

constexpr FamilyReads kReads[] = {
    {LockFuseFamily::Tiny12,
     {{{ReadFuseSequence, [] { DecodeFuseByte(app::state(), kFuseA, st().selection.FuseByte); }},
       {ReadLockSequence,
        [] { DecodeLockByte(app::state(), kLockL1Reading, st().selection.LockByte); }},
       {ReadCalibrationSequence, [] { ShowCalibration(1); }}}}},
    {LockFuseFamily::Tiny15,
     {{{ReadFuseSequence, [] { DecodeFuseByte(app::state(), kFuseB, st().selection.FuseByte); }},
       {ReadLockSequence,
        [] { DecodeLockByte(app::state(), kLockL1Reading, st().selection.LockByte); }},
       {ReadCalibrationSequence, [] { ShowCalibration(1); }}}}},
    {LockFuseFamily::Tiny26,
     {{{ReadFuseSequence, [] { DecodeFuseByte(app::state(), kFuseC, st().selection.FuseByte); },
        "<< Read Fuse Bit >>"},
       {ReadFuseHighSequence, [] { DecodeFuseByte(app::state(), kFuseD, st().selection.FuseByte); },
        "<< Read Fuse Hi Bit >>"},
       {ReadLockSequence,
        [] { DecodeLockByte(app::state(), kLockL2Reading, st().selection.LockByte); },
        "<< Read Lock Bit >>"},
       {ReadCalibrationSequence, [] { ShowCalibration(4); }, "<< Read Calibration Byte >>"}}}},
    {LockFuseFamily::Fstrt,
     {{{ReadLockAndFuseSequence,
        [] {
            DecodeLockByte(app::state(), kLockEReading, st().selection.LockFuseByte);
            DecodeFuseByte(app::state(), kFuseEFstrt, st().selection.LockFuseByte);
        }}}}},
    {LockFuseFamily::Rcen,
     {{{ReadLockAndFuseSequence,
        [] {
            DecodeLockByte(app::state(), kLockEReading, st().selection.LockFuseByte);
            DecodeFuseByte(app::state(), kFuseERcen, st().selection.LockFuseByte);
        }}}}},
    {LockFuseFamily::S4433,
     {{{ReadFuseSequence, [] { DecodeFuseByte(app::state(), kFuseH, st().selection.FuseByte); }},
       {ReadLockSequence,
        [] { DecodeLockByte(app::state(), kLockL1Reading, st().selection.LockByte); }}}}},
    {LockFuseFamily::LockOnly, {}},
};

void RunReads(LockFuseFamily family) {
    for (const FamilyReads& reads : kReads) {
        if (reads.family != family) continue;
        for (const ReadStep& step : reads.steps) {
            if (!step.sequence) break;
            if (step.header) {
                app::TraceLine(app::state(), views::Panel::Message, QString());
                app::TraceLine(app::state(), views::Panel::Message,
                               QString::fromLatin1(step.header));
            }
            step.sequence();
            step.show();
        }
    }
}
}  // namespace

void cmdFuseRead_Click() {
    ui::Core& s = st();
    app::TraceStartMarker(app::state());
    if (!link::ConnectProgrammer(app::state())) return;
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("Ｌｏｃｋ/Ｆｕｓｅビット 読出し中....."));
    s.operation.ErrorStatus = app::kStatusOk;
    CheckDevice();
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowMessage(app::state(), app::MessageLayout::Result,
                         QStringLiteral("設定デバイスと、ソケット上のデバイスがミスマッチです。"));
        return;
    }
    s.operation.ErrorStatus = app::kStatusOk;
    const DeviceEntry* device = s.selection.SelectedDevice;
    if (!device) return;
    RunReads(device->family);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("Lock/Fuse bit リードに失敗しました。"));
    } else {
        app::TraceLine(app::state(), views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit リードが完了しました。"));
        app::CloseMessage(app::state());
    }
}

}  // namespace ops
