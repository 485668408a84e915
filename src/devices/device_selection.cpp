#include "devices/device_selection.h"

#include <QStringList>

#include "common/messages.h"
#include "common/settings.h"
#include "common/state.h"
#include "devices/catalogue.h"
#include "devices/fuse_lists.h"
#include "image/dumps.h"
#include "views/device_index.h"
#include "views/device_panel.h"

namespace devices {

namespace {
const QString kDeviceKey = QStringLiteral("device");

views::DevicePanel& panel() { return *app::state().services.views.device; }
const DeviceEntry* selected() { return app::state().selection.SelectedDevice; }

// The stored index, or 0 when it is absent, not a number or no entry of the list.
int StoredDeviceIndex() {
    const double stored =
        app::ReadNumberSetting(app::state(), app::kSettingsSection, kDeviceKey, 0);
    const bool inList = stored >= 0 && stored < static_cast<double>(DeviceCatalogue.size());
    return inList ? static_cast<int>(stored) : 0;
}

int SelectedIndex() { return selected() ? CatalogueIndex(*selected()) : -1; }
}  // namespace

void FillDeviceList() {
    QStringList texts;
    for (const DeviceEntry& entry : DeviceCatalogue) texts << ListText(entry);
    panel().setDeviceList(texts);
}

void SelectDevice(Core& core, int index) {
    app::state().selection.SelectedDevice = CatalogueEntry(index);
    panel().showSelectedDevice(SelectedIndex());
}

void SelectSavedDevice() {
    SelectDevice(app::state(), StoredDeviceIndex());
    Combo_device_Click();
}

void FillFuseLists() {
    const DeviceEntry* entry = selected();
    if (!entry) return;
    ui::Core& s = app::state();
    panel().setFuseFieldsVisible(false);
    s.session.DeviceCode = entry->code;
    s.images.FlashWords = entry->flashWords;
    s.images.EepromBytes = entry->eepromBytes;
    RefreshFuseLists(entry);
    panel().setFuseFieldsVisible(true);
}

void ApplyDeviceSelection() {
    const ui::Core& s = app::state();
    FillFuseLists();
    // Only a selected row is stored; without one the stored index stays.
    if (selected())
        app::WriteSetting(app::state(), app::kSettingsSection, kDeviceKey,
                          QString::number(SelectedIndex()));
    panel().showMemorySizes(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :") +
                                QString::number(s.images.FlashWords) + QStringLiteral(" word"),
                            QStringLiteral("EEPROMﾃﾞｰﾀﾒﾓﾘ:") +
                                QString::number(s.images.EepromBytes) + QStringLiteral(" byte"));
    // The dumps follow the new sizes.
    image::WriteFlashDump(app::state());
    image::ShowFlashDump(app::state());
    image::WriteEepromDump(app::state());
    image::ShowEepromDump(app::state());
    panel().setBufferEditingVisible(true);
}

void ShowSelectedSocket() {
    app::state().services.views.index->showSocket(selected() ? selected()->socket
                                                             : views::Socket::None);
}

void Combo_device_Click() {
    ApplyDeviceSelection();
    app::YieldOnce(app::state());
    image::ClearImagesAndDumps(app::state());
    app::YieldOnce(app::state());
    ShowSelectedSocket();
}

void Combo_device_Activated(int index) {
    const bool ran = app::RunExclusive(app::state(), [index] {
        SelectDevice(app::state(), index);
        Combo_device_Click();
    });
    if (!ran) panel().showSelectedDevice(SelectedIndex());
}

}  // namespace devices
