#include "ops/one_command_sequence.h"

#include <QString>
#include <cstdint>
#include <iterator>

#include "common/error_status.h"
#include "common/trace.h"
#include "link/commands.h"

using namespace mireth;

namespace ops {

namespace {

// One member: the label its steps are traced with (nullptr: none are traced) and its command,
// which takes its byte from the selection or leaves it there.
struct Sequence {
    OneCommand command;
    const char* label;
    void (*run)(devices::Core& core, std::int16_t& status);
};

constexpr Sequence kSequences[] = {
    {.command = OneCommand::WriteFuseF,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::WriteFuseBitsF(c, c.selection.FuseByte, s); }},
    {.command = OneCommand::WriteFuseU,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::WriteFuseBitsU(c, c.selection.FuseByte, s); }},
    {.command = OneCommand::WriteFuseHigh,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::WriteFuseHighBits(c, c.selection.FuseByte, s); }},
    {.command = OneCommand::WriteLock,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::WriteLockBits(c, c.selection.LockByte, s); }},
    {.command = OneCommand::WriteLockTiny26,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::WriteLockBitsTiny26(c, c.selection.LockByte, s); }},
    {.command = OneCommand::ReadFuse,
     .label = "r_readFuseBit",
     .run = [](devices::Core& c,
               std::int16_t& s) { link::ReadFuseBits(c, c.selection.FuseByte, s); }},
    {.command = OneCommand::ReadFuseHigh,
     .label = "U_readFuseHiBit_Tiny26",
     .run = [](devices::Core& c,
               std::int16_t& s) { link::ReadFuseHighBits(c, c.selection.FuseByte, s); }},
    {.command = OneCommand::ReadCalibration,
     .label = "o_readCalibtationByte",
     .run =
         [](devices::Core& c, std::int16_t& s) {
             link::ReadCalibrationBytes(c, c.selection.CalibrationBytes, s);
         }},
    {.command = OneCommand::ReadLock,
     .label = "F_readLockFuseBit",
     .run = [](devices::Core& c,
               std::int16_t& s) { link::ReadLockFuseBits(c, c.selection.LockByte, s); }},
    {.command = OneCommand::ReadLockAndFuse,
     .label = nullptr,
     .run = [](devices::Core& c,
               std::int16_t& s) { link::ReadLockFuseBits(c, c.selection.LockFuseByte, s); }},
};

// A row for every member, in the order of the enum.
static_assert(std::size(kSequences) == static_cast<std::size_t>(OneCommand::ReadLockAndFuse) + 1);
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < std::size(kSequences); ++i)
        if (static_cast<std::size_t>(kSequences[i].command) != i) return false;
    return true;
}
static_assert(RowsInOrder());

void Trace(common::Core& core, const Sequence& sequence, const QString& step) {
    if (sequence.label) common::TraceLine(core, views::Panel::Message, step);
}

}  // namespace

void RunOneCommandSequence(devices::Core& core, OneCommand command) {
    const Sequence& sequence = kSequences[static_cast<std::size_t>(command)];
    std::int16_t& status = core.operation.ErrorStatus;
    Trace(core, sequence, QStringLiteral("A_AvrExtendCommand"));
    link::AvrExtend(core, status);
    if (status != common::kStatusOk) return;
    Trace(core, sequence, QStringLiteral("P_enterProgrammingMode"));
    link::EnterProgrammingMode(core, status);
    // The command runs even after a failed "P"; it then fails on its own.
    Trace(core, sequence, QString::fromLatin1(sequence.label));
    sequence.run(core, status);
    Trace(core, sequence, QStringLiteral("L_leaveProgrammingMode"));
    link::LeaveProgrammingMode(core, status);
}

}  // namespace ops
