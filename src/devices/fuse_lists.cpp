#include "devices/fuse_lists.h"

#include <QStringList>

#include "devices/catalogue.h"
#include "devices/reset_pin_warning.h"
#include "views/device_panel.h"

namespace devices {

namespace {
using views::PanelList;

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

// What a list shows: its field's choice when the field applies, else a disabled "-".
struct FilledList {
    FieldChoice choice;
    bool enabled;
};

FilledList Filled(bool applicable, const FieldChoice& choice) {
    if (applicable && !choice.items.isEmpty()) return {choice, true};
    return {{{QStringLiteral("-")}, 0}, false};
}

// For a list without a change handler.
void FillList(Selection& selection, views::DevicePanel& panel, PanelList list, bool applicable,
              const FieldChoice& choice) {
    const FilledList filled = Filled(applicable, choice);
    SetPanelListItems(selection, panel, list, filled.choice.items);
    SetPanelListIndex(selection, panel, list, filled.choice.defaultIndex);
    panel.setListEnabled(list, filled.enabled);
}

// The fields of the selected row; none without a selection.
FuseFieldSet SelectedFields(const Selection& selection) {
    const DeviceEntry* entry = selection.SelectedDevice;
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

void FillFstrtList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Fstrt, applicable, kEnableFirst);
}

void FillRcenList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Rcen, applicable, kEnableFirst);
}

void FillRstdisblList(Core& core, bool applicable) {
    views::DevicePanel& panel = *core.services.views.device;
    const FilledList filled =
        Filled(applicable, ResetPinChoice(SelectedFields(core.selection).rstdisbl));
    SetPanelListItems(core.selection, panel, PanelList::Rstdisbl, filled.choice.items);
    // Its change handler may warn of the reset pin.
    SelectPanelListIndex(core, PanelList::Rstdisbl, filled.choice.defaultIndex);
    panel.setListEnabled(PanelList::Rstdisbl, filled.enabled);
}

void FillBodenList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Boden, applicable, kDisableFirst);
}

void FillBodlevelList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Bodlevel, applicable,
             BodLevelChoice(SelectedFields(selection).bodlevel));
}

void FillCkselList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Cksel, applicable,
             CkselChoice(SelectedFields(selection)));
}

void SetCalibrationLabel(views::DevicePanel& panel, bool applicable) {
    panel.showCalibration(applicable ? QStringLiteral("?") : QStringLiteral("-"));
}

void FillLockList(Selection& selection, views::DevicePanel& panel, bool lockListVisible,
                  bool readEnabled, bool writeEnabled) {
    QStringList items;
    for (const char* item : kLockItems) items << QString::fromUtf8(item);
    SetPanelListItems(selection, panel, PanelList::Lock, items);
    SetPanelListIndex(selection, panel, PanelList::Lock, kNoProtectionIndex);
    panel.setListVisible(PanelList::Lock, lockListVisible);
    panel.setCommandEnabled(views::PanelCommand::ReadLockFuse, readEnabled);
    panel.setCommandEnabled(views::PanelCommand::WriteLockFuse, writeEnabled);
}

void FillEesaveList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Eesave, applicable, kDisableFirst);
}

void FillPllckList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Pllck, applicable, kBitOne);
}

void FillCkoptList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Ckopt, applicable, kBitOne);
}

void FillSutList(Selection& selection, views::DevicePanel& panel, bool applicable) {
    FillList(selection, panel, PanelList::Sut, applicable, kSut);
}

void RefreshFuseLists(Core& core, const DeviceEntry* entry) {
    core.selection.FileValuesOffered = false;
    const FuseFieldSet f = entry ? entry->fuses : kNoFuses;
    const PanelAvailability available = entry ? entry->panel : kNothing;
    Selection& selection = core.selection;
    views::DevicePanel& panel = *core.services.views.device;
    FillFstrtList(selection, panel, f.fstrt);
    FillRcenList(selection, panel, f.rcen);
    FillRstdisblList(core, f.rstdisbl != ResetPin::None);
    FillBodenList(selection, panel, f.boden);
    FillBodlevelList(selection, panel, f.bodlevel != BodLevels::None);
    FillCkselList(selection, panel, f.ckselBits > 0);
    SetCalibrationLabel(panel, entry && entry->calibration);
    FillLockList(selection, panel, available.lockList, available.read, available.write);
    FillEesaveList(selection, panel, f.eesave);
    FillPllckList(selection, panel, f.pllck);
    FillCkoptList(selection, panel, f.ckopt);
    FillSutList(selection, panel, f.sut);
}

}  // namespace devices
