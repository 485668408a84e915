#include "devices/device_selection.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/messages.h"
#include "common/settings.h"
#include "devices/catalogue.h"
#include "devices/fuse_lists.h"
#include "image/dumps.h"
#include "views/device_index.h"
#include "views/device_panel.h"

namespace devices {

namespace {
views::DevicePanel& panel(Core& core) { return *core.services.views.device; }
const DeviceEntry* selected(Core& core) { return core.selection.SelectedDevice; }

// The stored index, or 0 when it is absent, not a number or no entry of the list.
int StoredDeviceIndex(Core& core) {
    const double stored = common::ReadNumberSetting(core, common::kSettingsSection, kDeviceKey, 0);
    const bool inList = stored >= 0 && stored < static_cast<double>(DeviceCatalogue.size());
    return inList ? static_cast<int>(stored) : 0;
}

int SelectedIndex(const Selection& selection) {
    return selection.SelectedDevice ? CatalogueIndex(*selection.SelectedDevice) : -1;
}
}  // namespace

void FillDeviceList(views::DevicePanel& panel) {
    QStringList texts;
    for (const DeviceEntry& entry : DeviceCatalogue) texts << ListText(entry);
    panel.setDeviceList(texts);
}

void SelectDevice(Selection& selection, views::DevicePanel& panel, int index) {
    selection.SelectedDevice = CatalogueEntry(index);
    panel.showSelectedDevice(SelectedIndex(selection));
}

void SelectSavedDevice(Core& core) {
    SelectDevice(core.selection, panel(core), StoredDeviceIndex(core));
    ApplyChosenDevice(core);
}

void FillFuseLists(Core& core) {
    const DeviceEntry* entry = selected(core);
    if (!entry) return;
    panel(core).setFuseFieldsVisible(false);
    core.session.DeviceCode = entry->code;
    core.images.FlashWords = entry->flashWords;
    core.images.EepromBytes = entry->eepromBytes;
    RefreshFuseLists(core, entry);
    panel(core).setFuseFieldsVisible(true);
}

void ApplyDeviceSelection(Core& core) {
    FillFuseLists(core);
    // Only a selected row is stored; without one the stored index stays.
    if (selected(core))
        common::WriteSetting(core, common::kSettingsSection, kDeviceKey,
                             QString::number(SelectedIndex(core.selection)));
    panel(core).showMemorySizes(
        QCoreApplication::translate("devices", "ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :") +
            QString::number(core.images.FlashWords) + QStringLiteral(" word"),
        QCoreApplication::translate("devices", "EEPROMﾃﾞｰﾀﾒﾓﾘ:") +
            QString::number(core.images.EepromBytes) + QStringLiteral(" byte"));
    // The dumps follow the new sizes.
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    panel(core).setBufferEditingVisible(true);
}

void ShowSelectedSocket(const Selection& selection, views::DeviceIndex& index) {
    index.showSocket(selection.SelectedDevice ? selection.SelectedDevice->socket
                                              : views::Socket::None);
}

void ApplyChosenDevice(Core& core) {
    ApplyDeviceSelection(core);
    common::YieldOnce(*core.services.clock);
    image::ClearImagesAndDumps(core);
    common::YieldOnce(*core.services.clock);
    ShowSelectedSocket(core.selection, *core.services.views.index);
}

void ChooseDevice(Core& core, int index) {
    const bool ran = common::RunExclusive(core.operation, [&core, index] {
        SelectDevice(core.selection, panel(core), index);
        ApplyChosenDevice(core);
    });
    if (!ran) panel(core).showSelectedDevice(SelectedIndex(core.selection));
}

}  // namespace devices
