#include "texts_ui/texts_fixture.h"

#include <QComboBox>
#include <QCoreApplication>

#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/file_commands.h"
#include "actions/help.h"
#include "actions/main_commands.h"
#include "actions/window_layout.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "devices/reset_pin_warning.h"
#include "support/device_indexes.h"
#include "support/example_files.h"
#include "texts_ui/window_texts.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

using namespace ui;

namespace {
constexpr WindowId kMain = WindowId::frmMain;
constexpr WindowId kWindows[] = {kMain,
                                 WindowId::frmProgram,
                                 WindowId::frmEEprom,
                                 WindowId::frmVerify,
                                 WindowId::frmIndex,
                                 WindowId::frmCom,
                                 WindowId::frmAbout,
                                 WindowId::frmMsg,
                                 WindowId::Dialog_Update};
}  // namespace

TextsFixture::TextsFixture()
    : WidgetFixture({WindowId::Dialog_Update, WindowId::frmMsg, WindowId::frmAbout,
                     WindowId::frmCom, WindowId::frmIndex, kMain},
                    MainWindow::NotShown) {}

void TextsFixture::SetUp() {
    translations_.install(GetParam());
    ASSERT_NO_FATAL_FAILURE(WidgetFixture::SetUp());
    windows.show(kMain);
    actions::frmMain_Load(core);
    // Shown, modal ones too (without their own event loop), so that every layout has run.
    for (const WindowId window : kWindows) windows.show(window);
    actions::frmIndex_Load(core);
    actions::frmCom_Load(core);
    actions::frmAbout_Load(core);
    update::Dialog_Update_Load(core);
    // The longest texts the message dialog and the update dialog show from these layers.
    core.services.views.update->showFailure(update::FailureReportText(QStringLiteral("FF")));
    devices::FillDeviceList(*core.services.views.device);
    QApplication::processEvents();
}

void TextsFixture::forEachDevice(const std::function<void(const QString& device)>& check) {
    auto* list = windowChild<QComboBox>(kMain, "Combo_device");
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
        devices::SelectDevice(core.selection, *core.services.views.device, i);
        // A tiny device whose reset pin can become an I/O pin warns in the message dialog.
        auto* reset = windowChild<QComboBox>(kMain, "Combo_RSTDISABL");
        const int io = reset ? reset->findText(QStringLiteral("I/O"), Qt::MatchContains) : -1;
        if (io >= 0) devices::SelectPanelListIndex(core, views::PanelList::Rstdisbl, io);
        check(list->itemText(i));
    }
}

void TextsFixture::programAndVerifyExample() {
    core.session.makePort = [this]() -> std::unique_ptr<mireth::link::SerialPort> {
        return std::make_unique<SimulatedPort>(board_, clock);
    };
    core.session.Com = core.session.makePort();
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("1"));
    devices::ChooseDevice(core, kAt90s2313);
    core.images.CodeFileName = ExampleFile(QStringLiteral("at90s2313_blink.hex"));
    core.images.DataFileName = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    ASSERT_TRUE(actions::LoadCodeFile(core));
    ASSERT_TRUE(actions::LoadDataFile(core));
    actions::Cmd_btn_program_Click(core);
    ASSERT_EQ(core.operation.ErrorStatus, common::kStatusOk);
    actions::Cmd_btn_verify_Click(core);
    ASSERT_EQ(core.operation.ErrorStatus, common::kStatusOk);
}

void TextsFixture::forEachShownWidget(const std::function<void(QWidget*)>& visit) {
    for (const WindowId id : kWindows) {
        QWidget* window = windows.window(id);
        if (!window) continue;
        for (QWidget* widget : ShownWidgets(window)) visit(widget);
    }
}

std::string LanguageName(const ::testing::TestParamInfo<common::Language>& info) {
    return info.param == common::Language::English ? "English" : "Japanese";
}
