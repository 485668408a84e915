#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "common/language.h"
#include "common/translations.h"
#include "support/test_clock.h"
#include "support/widget_fixture.h"

// Every window of the program in one language, loaded and filled as a user sees it: the main
// window with the device list, the dump and verify windows, the device index, the port dialog,
// the About box, the message dialog and the firmware update dialog.
class TextsFixture : public WidgetFixture<TestClock>,
                     public ::testing::WithParamInterface<app::Language> {
protected:
    TextsFixture();
    void SetUp() override;

    // The windows, each loaded and filled.
    QStringList windowNames() const;
    // Selects each device of the list in turn and calls `check` with the lists filled for it.
    void forEachDevice(const std::function<void(const QString& device)>& check);
    // Calls `visit` for every widget a user can see in every window.
    void forEachShownWidget(const std::function<void(QWidget*)>& visit);

private:
    app::Translations translations_;
};

// "Japanese" or "English", for the test names.
std::string LanguageName(const ::testing::TestParamInfo<app::Language>& info);
