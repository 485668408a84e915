#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include "actions/file_commands.h"
#include "actions/main_commands.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "devices/device_selection.h"
#include "support/device_indexes.h"
#include "support/example_files.h"
#include "support/simulated_port.h"
#include "texts_ui/texts_fixture.h"
#include "texts_ui/window_texts.h"

namespace {

class EnglishWindows : public TextsFixture {
protected:
    // Every Japanese text the windows show or say, each once with its place.
    QStringList japaneseTexts() {
        QStringList found;
        forEachShownWidget([&](QWidget* widget) {
            ForEachText(widget, [&](const QString& what, const QString& text) {
                const QString entry = Place(widget) + u' ' + what + QStringLiteral(": ") + text;
                if (HasJapanese(text) && !IsJapanesesOwnName(what) && !found.contains(entry))
                    found << entry;
            });
        });
        return found;
    }

private:
    // The language menu names Japanese in its own script, as language menus do.
    static bool IsJapanesesOwnName(const QString& what) {
        return what.startsWith(QStringLiteral("menu item mnuLanguageJapanese"));
    }
};

TEST_P(EnglishWindows, ShowNoJapaneseCharacterForAnyDevice) {
    QStringList japanese;
    forEachDevice([&](const QString&) {
        for (const QString& entry : japaneseTexts())
            if (!japanese.contains(entry)) japanese << entry;
    });
    EXPECT_TRUE(japanese.isEmpty()) << qPrintable(japanese.join(u'\n'));
}

TEST_P(EnglishWindows, ShowNoJapaneseCharacterAfterProgrammingAndVerifying) {
    boardsim::Board board;
    core.session.makePort = [&]() -> std::unique_ptr<SerialPort> {
        return std::make_unique<SimulatedPort>(board, clock);
    };
    core.session.Com = core.session.makePort();
    app::WriteSetting(core, app::kSettingsSection, QStringLiteral("ComNox"), QStringLiteral("1"));
    devices::Combo_device_Activated(core, kAt90s2313);
    core.images.CodeFileName = ExampleFile(QStringLiteral("at90s2313_blink.hex"));
    core.images.DataFileName = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    ASSERT_TRUE(ui::LoadCodeFile(core));
    ASSERT_TRUE(ui::LoadDataFile(core));
    ui::Cmd_btn_program_Click(core);
    ASSERT_EQ(core.operation.ErrorStatus, app::kStatusOk);
    ui::Cmd_btn_verify_Click(core);
    ASSERT_EQ(core.operation.ErrorStatus, app::kStatusOk);
    QStringList japanese = japaneseTexts();
    EXPECT_TRUE(japanese.isEmpty()) << qPrintable(japanese.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishWindows, ::testing::Values(app::Language::English),
                         LanguageName);

}  // namespace
