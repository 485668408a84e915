#include "ops/one_command_sequence.h"

#include <QString>
#include <cstdint>

#include "common/error_status.h"
#include "common/trace.h"
#include "link/commands.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {
using BoardCommand = void (*)(Core& core, std::int16_t& status);

// `label` empty: the member traces none of its steps.
void OneCommandSequence(Core& core, const QString& label, BoardCommand command) {
    std::int16_t& status = core.operation.ErrorStatus;
    const bool traced = !label.isEmpty();
    if (traced) app::TraceLine(core, views::Panel::Message, QStringLiteral("A_AvrExtendCommand"));
    link::AvrExtend(core, status);
    if (status != app::kStatusOk) return;
    if (traced)
        app::TraceLine(core, views::Panel::Message, QStringLiteral("P_enterProgrammingMode"));
    link::EnterProgrammingMode(core, status);
    // The command runs even after a failed "P"; it then fails on its own.
    if (traced) app::TraceLine(core, views::Panel::Message, label);
    command(core, status);
    if (traced)
        app::TraceLine(core, views::Panel::Message, QStringLiteral("L_leaveProgrammingMode"));
    link::LeaveProgrammingMode(core, status);
}

}  // namespace

void WriteFuseFSequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::WriteFuseBitsF(core, core.selection.FuseByte, status);
    });
}

void WriteFuseUSequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::WriteFuseBitsU(core, core.selection.FuseByte, status);
    });
}

void WriteFuseHighSequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::WriteFuseHighBits(core, core.selection.FuseByte, status);
    });
}

void WriteLockSequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::WriteLockBits(core, core.selection.LockByte, status);
    });
}

void WriteLockTiny26Sequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::WriteLockBitsTiny26(core, core.selection.LockByte, status);
    });
}

void ReadFuseSequence(Core& core) {
    OneCommandSequence(core, QStringLiteral("r_readFuseBit"), [](Core& core, std::int16_t& status) {
        link::ReadFuseBits(core, core.selection.FuseByte, status);
    });
}

void ReadFuseHighSequence(Core& core) {
    OneCommandSequence(core, QStringLiteral("U_readFuseHiBit_Tiny26"),
                       [](Core& core, std::int16_t& status) {
                           link::ReadFuseHighBits(core, core.selection.FuseByte, status);
                       });
}

void ReadCalibrationSequence(Core& core) {
    OneCommandSequence(
        core, QStringLiteral("o_readCalibtationByte"), [](Core& core, std::int16_t& status) {
            link::ReadCalibrationBytes(core, core.selection.CalibrationBytes, status);
        });
}

void ReadLockSequence(Core& core) {
    OneCommandSequence(core, QStringLiteral("F_readLockFuseBit"),
                       [](Core& core, std::int16_t& status) {
                           link::ReadLockFuseBits(core, core.selection.LockByte, status);
                       });
}

void ReadLockAndFuseSequence(Core& core) {
    OneCommandSequence(core, {}, [](Core& core, std::int16_t& status) {
        link::ReadLockFuseBits(core, core.selection.LockFuseByte, status);
    });
}

}  // namespace ops
