#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "common/language.h"
#include "common/translations.h"
#include "support/simulated_port.h"
#include "support/test_clock.h"
#include "support/widget_fixture.h"

// Every window of the program in one language, loaded and filled as a user sees it: the main
// window with the device list, the dump and verify windows, the device index, the port dialog,
// the About box, the message dialog and the firmware update dialog.
class TextsFixture : public WidgetFixture<TestClock>,
                     public ::testing::WithParamInterface<common::Language> {
protected:
    TextsFixture();
    void SetUp() override;

    // Selects each device of the list in turn and calls `check` with the lists filled for it.
    void forEachDevice(const std::function<void(const QString& device)>& check);
    // Opens the example pair for the AT90S2313 and programs and verifies it on a simulated board:
    // the windows then show the operations' own texts.
    void programAndVerifyExample();
    // Calls `visit` for every widget a user can see in every window.
    void forEachShownWidget(const std::function<void(QWidget*)>& visit);

private:
    common::Translations translations_;
    boardsim::Board board_;
};

// "Japanese" or "English", for the test names.
std::string LanguageName(const ::testing::TestParamInfo<common::Language>& info);
