#include "ops/one_command_sequence.h"

#include <QString>
#include <cstdint>

#include "common/error_status.h"
#include "common/state.h"
#include "common/trace.h"
#include "link/commands.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {
using BoardCommand = void (*)(std::int16_t& status);

// `label` empty: the member traces none of its steps.
void OneCommandSequence(const QString& label, BoardCommand command) {
    std::int16_t& status = app::state().operation.ErrorStatus;
    const bool traced = !label.isEmpty();
    if (traced)
        app::TraceLine(app::state(), views::Panel::Message, QStringLiteral("A_AvrExtendCommand"));
    link::AvrExtend(app::state(), status);
    if (status != app::kStatusOk) return;
    if (traced)
        app::TraceLine(app::state(), views::Panel::Message,
                       QStringLiteral("P_enterProgrammingMode"));
    link::EnterProgrammingMode(app::state(), status);
    // The command runs even after a failed "P"; it then fails on its own.
    if (traced) app::TraceLine(app::state(), views::Panel::Message, label);
    command(status);
    if (traced)
        app::TraceLine(app::state(), views::Panel::Message,
                       QStringLiteral("L_leaveProgrammingMode"));
    link::LeaveProgrammingMode(app::state(), status);
}

ui::Core& st() { return app::state(); }
}  // namespace

void WriteFuseFSequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::WriteFuseBitsF(app::state(), st().selection.FuseByte, status);
    });
}

void WriteFuseUSequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::WriteFuseBitsU(app::state(), st().selection.FuseByte, status);
    });
}

void WriteFuseHighSequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::WriteFuseHighBits(app::state(), st().selection.FuseByte, status);
    });
}

void WriteLockSequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::WriteLockBits(app::state(), st().selection.LockByte, status);
    });
}

void WriteLockTiny26Sequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::WriteLockBitsTiny26(app::state(), st().selection.LockByte, status);
    });
}

void ReadFuseSequence() {
    OneCommandSequence(QStringLiteral("r_readFuseBit"), [](std::int16_t& status) {
        link::ReadFuseBits(app::state(), st().selection.FuseByte, status);
    });
}

void ReadFuseHighSequence() {
    OneCommandSequence(QStringLiteral("U_readFuseHiBit_Tiny26"), [](std::int16_t& status) {
        link::ReadFuseHighBits(app::state(), st().selection.FuseByte, status);
    });
}

void ReadCalibrationSequence() {
    OneCommandSequence(QStringLiteral("o_readCalibtationByte"), [](std::int16_t& status) {
        link::ReadCalibrationBytes(app::state(), st().selection.CalibrationBytes, status);
    });
}

void ReadLockSequence() {
    OneCommandSequence(QStringLiteral("F_readLockFuseBit"), [](std::int16_t& status) {
        link::ReadLockFuseBits(app::state(), st().selection.LockByte, status);
    });
}

void ReadLockAndFuseSequence() {
    OneCommandSequence({}, [](std::int16_t& status) {
        link::ReadLockFuseBits(app::state(), st().selection.LockFuseByte, status);
    });
}

}  // namespace ops
