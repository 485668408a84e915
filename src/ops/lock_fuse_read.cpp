#include "ops/lock_fuse_read.h"

#include <array>

#include "common/cancel_request.h"
#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/connect.h"
#include "link/reply_wait.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {
SharedState& st() { return app::state(); }

void ShowCalibration(int count) {
    QString caption;
    for (int i = 0; i < count; ++i) {
        caption += QStringLiteral("0x") +
                   app::HexByteText(st().CalibrationBytes[static_cast<std::size_t>(i)]);
        // The ATtiny26L shows its four values each followed by a space.
        if (count > 1) caption += u' ';
    }
    st().views.device->showCalibration(caption);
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
     {{{ReadFuseSequence, [] { DecodeFuseByte(kFuseA, st().FuseByte); }},
       {ReadLockSequence, [] { DecodeLockByte(kLockL1Reading, st().LockByte); }},
       {ReadCalibrationSequence, [] { ShowCalibration(1); }}}}},
    {LockFuseFamily::Tiny15,
     {{{ReadFuseSequence, [] { DecodeFuseByte(kFuseB, st().FuseByte); }},
       {ReadLockSequence, [] { DecodeLockByte(kLockL1Reading, st().LockByte); }},
       {ReadCalibrationSequence, [] { ShowCalibration(1); }}}}},
    {LockFuseFamily::Tiny26,
     {{{ReadFuseSequence, [] { DecodeFuseByte(kFuseC, st().FuseByte); }, "<< Read Fuse Bit >>"},
       {ReadFuseHighSequence, [] { DecodeFuseByte(kFuseD, st().FuseByte); },
        "<< Read Fuse Hi Bit >>"},
       {ReadLockSequence, [] { DecodeLockByte(kLockL2Reading, st().LockByte); },
        "<< Read Lock Bit >>"},
       {ReadCalibrationSequence, [] { ShowCalibration(4); }, "<< Read Calibration Byte >>"}}}},
    {LockFuseFamily::Fstrt,
     {{{ReadLockAndFuseSequence,
        [] {
            DecodeLockByte(kLockEReading, st().LockFuseByte);
            DecodeFuseByte(kFuseEFstrt, st().LockFuseByte);
        }}}}},
    {LockFuseFamily::Rcen,
     {{{ReadLockAndFuseSequence,
        [] {
            DecodeLockByte(kLockEReading, st().LockFuseByte);
            DecodeFuseByte(kFuseERcen, st().LockFuseByte);
        }}}}},
    {LockFuseFamily::S4433,
     {{{ReadFuseSequence, [] { DecodeFuseByte(kFuseH, st().FuseByte); }},
       {ReadLockSequence, [] { DecodeLockByte(kLockL1Reading, st().LockByte); }}}}},
    {LockFuseFamily::LockOnly, {}},
};

// Returns false when the user stopped the reads: the lists not yet read keep what they show.
bool RunReads(LockFuseFamily family) {
    for (const FamilyReads& reads : kReads) {
        if (reads.family != family) continue;
        for (const ReadStep& step : reads.steps) {
            if (!step.sequence) break;
            if (app::CancelRequested()) return false;
            if (step.header) {
                app::TraceLine(views::Panel::Message, QString());
                app::TraceLine(views::Panel::Message, QString::fromLatin1(step.header));
            }
            step.sequence();
            step.show();
        }
    }
    return true;
}
}  // namespace

void cmdFuseRead_Click() {
    SharedState& s = st();
    app::TraceStartMarker();
    if (!link::ConnectProgrammer()) return;
    app::ShowMessage(app::MessageLayout::Progress,
                     QStringLiteral("Ｌｏｃｋ/Ｆｕｓｅビット 読出し中....."));
    s.ErrorStatus = app::kStatusOk;
    CheckDevice();
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowMessage(app::MessageLayout::Result,
                         QStringLiteral("設定デバイスと、ソケット上のデバイスがミスマッチです。"));
        return;
    }
    s.ErrorStatus = app::kStatusOk;
    const DeviceEntry* device = s.SelectedDevice.entry;
    if (!device) return;
    if (!RunReads(device->family)) {
        ReportCancelled(StoppedStep::LockFuseRead);
        return;
    }
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("Lock/Fuse bit リードに失敗しました。"));
    } else {
        app::TraceLine(views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit リードが完了しました。"));
        app::CloseMessage();
    }
}

}  // namespace ops
