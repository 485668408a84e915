#include "devices/fuse_lists.h"

#include <QStringList>

#include "common/state.h"
#include "devices/catalogue.h"
#include "devices/reset_pin_warning.h"
#include "views/device_panel.h"

namespace devices {

namespace {
using views::PanelList;

views::DevicePanel& panel() { return *app::state().services.views.device; }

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

void FillList(PanelList list, bool applicable, const FieldChoice& choice) {
    if (applicable && !choice.items.isEmpty()) {
        panel().setListItems(list, choice.items);
        SelectPanelListIndex(list, choice.defaultIndex);
        panel().setListEnabled(list, true);
    } else {
        panel().setListItems(list, {QStringLiteral("-")});
        SelectPanelListIndex(list, 0);
        panel().setListEnabled(list, false);
    }
}

// The fields of the selected row; none without a selection.
FuseFieldSet SelectedFields() {
    const DeviceEntry* entry = app::state().selection.SelectedDevice;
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

void FillFstrtList(bool applicable) { FillList(PanelList::Fstrt, applicable, kEnableFirst); }

void FillRcenList(bool applicable) { FillList(PanelList::Rcen, applicable, kEnableFirst); }

void FillRstdisblList(bool applicable) {
    FillList(PanelList::Rstdisbl, applicable, ResetPinChoice(SelectedFields().rstdisbl));
}

void FillBodenList(bool applicable) { FillList(PanelList::Boden, applicable, kDisableFirst); }

void FillBodlevelList(bool applicable) {
    FillList(PanelList::Bodlevel, applicable, BodLevelChoice(SelectedFields().bodlevel));
}

void FillCkselList(bool applicable) {
    FillList(PanelList::Cksel, applicable, CkselChoice(SelectedFields()));
}

void SetCalibrationLabel(bool applicable) {
    panel().showCalibration(applicable ? QStringLiteral("?") : QStringLiteral("-"));
}

void FillLockList(bool lockListVisible, bool readEnabled, bool writeEnabled) {
    panel().setListItems(PanelList::Lock,
                         {QStringLiteral("書込み & ベリファイ 禁止"), QStringLiteral("書込み禁止"),
                          QStringLiteral("プロテクトなし")});
    SelectPanelListIndex(PanelList::Lock, kNoProtectionIndex);
    panel().setListVisible(PanelList::Lock, lockListVisible);
    panel().setCommandEnabled(views::PanelCommand::ReadLockFuse, readEnabled);
    panel().setCommandEnabled(views::PanelCommand::WriteLockFuse, writeEnabled);
}

void FillEesaveList(bool applicable) { FillList(PanelList::Eesave, applicable, kDisableFirst); }

void FillPllckList(bool applicable) { FillList(PanelList::Pllck, applicable, kBitOne); }

void FillCkoptList(bool applicable) { FillList(PanelList::Ckopt, applicable, kBitOne); }

void FillSutList(bool applicable) { FillList(PanelList::Sut, applicable, kSut); }

void RefreshFuseLists(const DeviceEntry* entry) {
    const FuseFieldSet f = entry ? entry->fuses : kNoFuses;
    const PanelAvailability panel = entry ? entry->panel : kNothing;
    FillFstrtList(f.fstrt);
    FillRcenList(f.rcen);
    FillRstdisblList(f.rstdisbl != ResetPin::None);
    FillBodenList(f.boden);
    FillBodlevelList(f.bodlevel != BodLevels::None);
    FillCkselList(f.ckselBits > 0);
    SetCalibrationLabel(entry && entry->calibration);
    FillLockList(panel.lockList, panel.read, panel.write);
    FillEesaveList(f.eesave);
    FillPllckList(f.pllck);
    FillCkoptList(f.ckopt);
    FillSutList(f.sut);
}

}  // namespace devices
