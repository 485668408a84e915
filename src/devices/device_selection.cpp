#include "devices/device_selection.h"

#include <QStringList>

#include "app/messages.h"
#include "app/screen.h"
#include "app/settings.h"
#include "app/state.h"
#include "devices/catalogue.h"
#include "devices/fuse_lists.h"
#include "devices/panel_controls.h"
#include "image/dumps.h"
#include "ui/device_index.h"

namespace devices {

namespace {
const QString kDeviceKey = QStringLiteral("device");

Screen& screen() { return *app::state().screen; }

// The stored index, or 0 when it is absent, not a number or no entry of the list.
int StoredDeviceIndex() {
    const double stored = app::ReadNumberSetting(app::kSettingsSection, kDeviceKey, 0);
    const bool inList = stored >= 0 && stored < static_cast<double>(DeviceCatalogue.size());
    return inList ? static_cast<int>(stored) : 0;
}
}  // namespace

void FillDeviceList() {
    QStringList texts;
    for (const DeviceEntry& entry : DeviceCatalogue) texts << ListText(entry);
    screen().setItems(kComboDevice, texts);
}

void SelectSavedDevice() {
    screen().setCurrentIndex(kComboDevice, StoredDeviceIndex());
    Combo_device_Click();
}

void FillFuseLists() {
    const QString text = screen().text(kComboDevice);
    if (text.isEmpty()) return;
    SharedState& s = app::state();
    screen().setControlVisible(kFrame2, false);
    const DeviceEntry* entry = FindDeviceEntry(text);
    s.DeviceCode = entry ? entry->code : 0;
    s.FlashWords = entry ? entry->flashWords : 0;
    s.EepromBytes = entry ? entry->eepromBytes : 0;
    RefreshFuseLists(entry);
    screen().setControlVisible(kFrame2, true);
}

void ApplyDeviceSelection() {
    const SharedState& s = app::state();
    FillFuseLists();
    // Only an index of the list is stored; an empty list leaves the stored one alone.
    if (const int index = screen().currentIndex(kComboDevice); index >= 0)
        app::WriteSetting(app::kSettingsSection, kDeviceKey, QString::number(index));
    screen().setText(kLabel3, QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :") + QString::number(s.FlashWords) +
                                  QStringLiteral(" word"));
    screen().setText(kLabel4, QStringLiteral("EEPROMﾃﾞｰﾀﾒﾓﾘ:") + QString::number(s.EepromBytes) +
                                  QStringLiteral(" byte"));
    // The dumps follow the new sizes.
    image::WriteFlashDump();
    image::ShowFlashDump();
    image::WriteEepromDump();
    image::ShowEepromDump();
    screen().setControlVisible(kFrmModify, true);
}

void Combo_device_Click() {
    ApplyDeviceSelection();
    app::YieldOnce();
    image::ClearImagesAndDumps();
    app::YieldOnce();
    ui::DUT_COLOR_CHANGE();
}

void Combo_device_Activated() {
    if (app::RunExclusive(Combo_device_Click)) return;
    screen().setCurrentIndex(kComboDevice, StoredDeviceIndex());
}

}  // namespace devices
