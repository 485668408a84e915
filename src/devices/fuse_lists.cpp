#include "devices/fuse_lists.h"

#include <QStringList>

#include "devices/catalogue.h"
#include "devices/reset_pin_warning.h"
#include "views/device_panel.h"

namespace devices {

namespace {
using views::PanelList;

views::DevicePanel& panel(Core& core) { return *core.services.views.device; }

// Items of an applicable list and the index it selects after a device selection. The index of
// an item is the value of the field's bits as the chip stores them.
struct FieldChoice {
    QStringList items;
    int defaultIndex = 0;
};

const FieldChoice kEnableFirst{{QStringLiteral("Enable"), QStringLiteral("Disable")}, 0};
const FieldChoice kDisableFirst{{QStringLiteral("Enable"), QStringLiteral("Disable")}, 1};
const FieldChoice kBitOne{{QStringLiteral("0"), QStringLiteral("1")}, 1};
const FieldChoice kSut{
    {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("11")}, 2};

void FillList(Core& core, PanelList list, bool applicable, const FieldChoice& choice) {
    if (applicable && !choice.items.isEmpty()) {
        SetPanelListItems(core, list, choice.items);
        SelectPanelListIndex(core, list, choice.defaultIndex);
        panel(core).setListEnabled(list, true);
    } else {
        SetPanelListItems(core, list, {QStringLiteral("-")});
        SelectPanelListIndex(core, list, 0);
        panel(core).setListEnabled(list, false);
    }
}

// The fields of the selected row; none without a selection.
FuseFieldSet SelectedFields(Core& core) {
    const DeviceEntry* entry = core.selection.SelectedDevice;
    return entry ? entry->fuses : kNoFuses;
}

FieldChoice ResetPinChoice(ResetPin pin) {
    switch (pin) {
        case ResetPin::PB5:
            return {{QStringLiteral("PB5:I/O"), QStringLiteral("PB5:Reset")}, 1};
        case ResetPin::PB7:
            return {{QStringLiteral("PB7:I/O"), QStringLiteral("PB7:Reset")}, 1};
        case ResetPin::None:
            break;
    }
    return {};
}

FieldChoice BodLevelChoice(BodLevels levels) {
    switch (levels) {
        case BodLevels::V27_V18:
            return {{QStringLiteral("2.7V"), QStringLiteral("1.8V")}, 1};
        case BodLevels::V40_V27:
            return {{QStringLiteral("4.0V"), QStringLiteral("2.7V")}, 1};
        case BodLevels::None:
            break;
    }
    return {};
}

// Every bit pattern of the field, most significant bit first, in ascending order.
FieldChoice CkselChoice(const FuseFieldSet& fields) {
    FieldChoice choice;
    for (int value = 0; value < (1 << fields.ckselBits) && fields.ckselBits > 0; ++value)
        choice.items << QString::number(value, 2).rightJustified(fields.ckselBits, u'0');
    choice.defaultIndex = fields.ckselDefault;
    return choice;
}

}  // namespace

void FillFstrtList(Core& core, bool applicable) {
    FillList(core, PanelList::Fstrt, applicable, kEnableFirst);
}

void FillRcenList(Core& core, bool applicable) {
    FillList(core, PanelList::Rcen, applicable, kEnableFirst);
}

void FillRstdisblList(Core& core, bool applicable) {
    FillList(core, PanelList::Rstdisbl, applicable, ResetPinChoice(SelectedFields(core).rstdisbl));
}

void FillBodenList(Core& core, bool applicable) {
    FillList(core, PanelList::Boden, applicable, kDisableFirst);
}

void FillBodlevelList(Core& core, bool applicable) {
    FillList(core, PanelList::Bodlevel, applicable, BodLevelChoice(SelectedFields(core).bodlevel));
}

void FillCkselList(Core& core, bool applicable) {
    FillList(core, PanelList::Cksel, applicable, CkselChoice(SelectedFields(core)));
}

void SetCalibrationLabel(Core& core, bool applicable) {
    panel(core).showCalibration(applicable ? QStringLiteral("?") : QStringLiteral("-"));
}

void FillLockList(Core& core, bool lockListVisible, bool readEnabled, bool writeEnabled) {
    QStringList items;
    for (const char* item : kLockItems) items << QString::fromUtf8(item);
    SetPanelListItems(core, PanelList::Lock, items);
    SelectPanelListIndex(core, PanelList::Lock, kNoProtectionIndex);
    panel(core).setListVisible(PanelList::Lock, lockListVisible);
    panel(core).setCommandEnabled(views::PanelCommand::ReadLockFuse, readEnabled);
    panel(core).setCommandEnabled(views::PanelCommand::WriteLockFuse, writeEnabled);
}

void FillEesaveList(Core& core, bool applicable) {
    FillList(core, PanelList::Eesave, applicable, kDisableFirst);
}

void FillPllckList(Core& core, bool applicable) {
    FillList(core, PanelList::Pllck, applicable, kBitOne);
}

void FillCkoptList(Core& core, bool applicable) {
    FillList(core, PanelList::Ckopt, applicable, kBitOne);
}

void FillSutList(Core& core, bool applicable) { FillList(core, PanelList::Sut, applicable, kSut); }

void RefreshFuseLists(Core& core, const DeviceEntry* entry) {
    core.selection.FileValuesOffered = false;
    const FuseFieldSet f = entry ? entry->fuses : kNoFuses;
    const PanelAvailability panel = entry ? entry->panel : kNothing;
    FillFstrtList(core, f.fstrt);
    FillRcenList(core, f.rcen);
    FillRstdisblList(core, f.rstdisbl != ResetPin::None);
    FillBodenList(core, f.boden);
    FillBodlevelList(core, f.bodlevel != BodLevels::None);
    FillCkselList(core, f.ckselBits > 0);
    SetCalibrationLabel(core, entry && entry->calibration);
    FillLockList(core, panel.lockList, panel.read, panel.write);
    FillEesaveList(core, f.eesave);
    FillPllckList(core, f.pllck);
    FillCkoptList(core, f.ckopt);
    FillSutList(core, f.sut);
}

}  // namespace devices
