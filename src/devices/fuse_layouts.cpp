#include "devices/fuse_layouts.h"

#include "devices/fuse_lists.h"
#include "devices/reset_pin_warning.h"

namespace devices {

namespace {
unsigned Mask(const BitField& field) { return (1u << field.width) - 1u; }

struct FamilyWrittenBytes {
    LockFuseFamily family;
    WrittenBytes bytes;
};

constexpr FamilyWrittenBytes kFamilyWrittenBytes[] = {
    {LockFuseFamily::Tiny12, {&kFuseA, FuseCommand::U, nullptr, &kLockL1Bytes, LockCommand::L}},
    {LockFuseFamily::Tiny15, {&kFuseB, FuseCommand::U, nullptr, &kLockL1Bytes, LockCommand::L}},
    {LockFuseFamily::Tiny26,
     {&kFuseC, FuseCommand::U, &kFuseD, &kLockL2Bytes, LockCommand::WriteLockInstruction}},
    {LockFuseFamily::Fstrt, {&kFuseGFstrt, FuseCommand::F, nullptr, &kLockL1Bytes, LockCommand::L}},
    {LockFuseFamily::Rcen, {&kFuseGRcen, FuseCommand::F, nullptr, &kLockL1Bytes, LockCommand::L}},
    {LockFuseFamily::S4433, {&kFuseH, FuseCommand::F, nullptr, &kLockL1Bytes, LockCommand::L}},
    {LockFuseFamily::LockOnly, {nullptr, FuseCommand::U, nullptr, &kLockL1Bytes, LockCommand::L}},
};

}  // namespace

WrittenBytes WrittenBytesOf(LockFuseFamily family) {
    for (const FamilyWrittenBytes& row : kFamilyWrittenBytes)
        if (row.family == family) return row.bytes;
    return {};
}

std::uint8_t ComposeFuseByte(const Selection& selection, const FuseLayout& layout) {
    unsigned value = layout.fixedBits;
    for (const BitField& field : layout.fields) {
        if (field.width == 0) break;
        // A list without a selection (-1) leaves its bits unprogrammed.
        const auto index = static_cast<unsigned>(ChoiceOf(selection, field.list).index);
        value |= (index & Mask(field)) << field.shift;
    }
    return static_cast<std::uint8_t>(value);
}

std::uint8_t ComposeLockByte(const Selection& selection, const LockBytes& bytes) {
    const int index = ChoiceOf(selection, views::PanelList::Lock).index;
    // Anything but a listed protection writes the unprotected byte.
    const bool listed = index >= 0 && index < static_cast<int>(bytes.size());
    return bytes[static_cast<std::size_t>(listed ? index : kNoProtectionIndex)];
}

void DecodeFuseByte(Core& core, const FuseLayout& layout, std::uint8_t value) {
    for (const BitField& field : layout.fields) {
        if (field.width == 0) break;
        SelectPanelListIndex(core, field.list,
                             static_cast<int>((value >> field.shift) & Mask(field)));
    }
}

void DecodeLockByte(Selection& selection, views::DevicePanel& panel, const LockReading& reading,
                    std::uint8_t value) {
    const int index = reading.indexOfPattern[(value >> reading.shift) & 0x03u];
    if (index != kKeepLockList) SetPanelListIndex(selection, panel, views::PanelList::Lock, index);
}

}  // namespace devices
