#include <QFile>

#include "devices/catalogue.h"
#include "ui/device_index.h"
#include "ui/help.h"
#include "ui_core/windows_fixture.h"

namespace {

const QString kIndex = QStringLiteral("frmIndex");
constexpr views::PlacedWindow kIndexPlace = views::PlacedWindow::DeviceIndex;
const char* const kMarkers[] = {"DUT_08", "DUT_20A", "DUT_20", "DUT_28", "DUT_40"};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kDarkRed{192, 0, 0};

class DeviceIndex : public WindowsFixture {
protected:
    void selectDevice(const QString& listText) {
        const QString list = QStringLiteral("frmMain.Combo_device");
        screen.setItems(list, {listText});
        screen.setCurrentIndex(list, 0);
    }
    Rgb marker(const char* name) { return screen.color(kIndex + u'.' + QLatin1String(name)); }
};

TEST_F(DeviceIndex, MarksTheSocketOfTheSelectedDeviceByItsFirstNineCharacters) {
    const struct {
        const char* listText;
        const char* red;  // nullptr: every marker grey
    } cases[] = {
        {"AT90S4414", "DUT_40"},
        {"AT90S8535", "DUT_40"},
        {"ATtiny12L", "DUT_08"},
        {"AT90S2343", "DUT_08"},
        {"ATtiny26L", "DUT_20A"},
        {"AT90S1200A(内部RCｸﾛｯｸ1MHz)", "DUT_20"},
        {"AT90S1200 (外部ｸﾛｯｸ)", "DUT_20"},
        {"AT90S4433", "DUT_28"},
        {"AT90S4433 anders", "DUT_28"},  // only nine characters count
        {"AT90S9999", nullptr},
        {"at90s4414", nullptr},
        {"", nullptr},
    };
    screen.load(kIndex);
    for (const auto& c : cases) {
        selectDevice(QString::fromUtf8(c.listText));
        for (const char* m : kMarkers) screen.setColor(kIndex + u'.' + QLatin1String(m), kDarkRed);
        ui::DUT_COLOR_CHANGE();
        for (const char* m : kMarkers) {
            const bool red = c.red && QLatin1String(c.red) == QLatin1String(m);
            EXPECT_EQ(marker(m), red ? kDarkRed : kGrey) << c.listText << " " << m;
        }
    }
}

TEST_F(DeviceIndex, EveryCatalogueEntryLightsExactlyOneMarker) {
    screen.load(kIndex);
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue) {
        selectDevice(QString::fromUtf8(entry.listText));
        ui::DUT_COLOR_CHANGE();
        int red = 0;
        for (const char* m : kMarkers) red += marker(m) == kDarkRed;
        EXPECT_EQ(red, 1) << entry.listText;
        EXPECT_EQ(marker(kMarkers[entry.socketMarker - 1]), kDarkRed) << entry.listText;
    }
}

TEST_F(DeviceIndex, ShowingItColoursItOnLoadAndPutsItAtTheStoredPlace) {
    selectDevice(QStringLiteral("AT90S4414"));
    ui::DUT_COLOR_CHANGE();  // not open yet: nothing is made
    EXPECT_FALSE(screen.isLoaded(kIndex));
    EXPECT_FALSE(views.places.isOpen(kIndexPlace));

    // The markers are still the screen's: its stand-in window holds them once the window opens.
    screen.load(kIndex);
    store("IndLeft", QStringLiteral("1200"));
    store("IndTop", QStringLiteral("2400"));
    ui::mmuIndex_Click();
    EXPECT_TRUE(views.places.isVisible(kIndexPlace));
    EXPECT_EQ(marker("DUT_40"), kDarkRed);
    EXPECT_EQ(marker("DUT_08"), kGrey);
    EXPECT_EQ(views.places.place(kIndexPlace).left, 1200);
    EXPECT_EQ(views.places.place(kIndexPlace).top, 2400);

    // Moved by the user, then asked for again: back at the stored place.
    views.places.windows[kIndexPlace].place = {5000, 6000, 7000, 4000};
    ui::mmuIndex_Click();
    EXPECT_EQ(views.places.place(kIndexPlace), (TwipsRect{1200, 2400, 7000, 4000}));
}

class Help : public WindowsFixture {};

TEST_F(Help, WithoutTheManualNothingIsOpenedAndNothingIsSaid) {
    ui::mnuHelpSub_Click();
    EXPECT_TRUE(views.prompts.opened.empty());
    EXPECT_TRUE(views.prompts.boxes.empty());
    EXPECT_FALSE(views.message.open);
}

TEST_F(Help, OpensTheManualInTheProgramFolder) {
    touch(QStringLiteral("readme_mireth6.pdf"));
    ui::mnuHelpSub_Click();
    ASSERT_EQ(views.prompts.opened.size(), 1u);
    EXPECT_EQ(views.prompts.opened[0], folder() + QStringLiteral("readme_mireth6.pdf"));
}

TEST_F(Help, AboutShowsTheSupportLineUntilFirstClosedThenTheComment) {
    using views::AboutLabel;
    ui::SetAboutInfo();
    ui::ShowSupportLine();
    QStringList shown;
    views.about.whileShown = [&] {
        shown << views.about.label(AboutLabel::Disclaimer);
        EXPECT_EQ(views.about.label(AboutLabel::Version), QStringLiteral("Version 6.5.5"));
        EXPECT_EQ(views.about.label(AboutLabel::Title), QStringLiteral("MirethV6"));
        EXPECT_FALSE(views.about.label(AboutLabel::Description).isEmpty());
        ui::cmdOK_Click();
    };
    ui::mnuHelpAbout_Click();
    ui::mnuHelpAbout_Click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("ｻﾎﾟｰﾄﾍﾟｰｼﾞ : https://mireth.example.org/support"));
    EXPECT_FALSE(shown[1].contains(QStringLiteral("ｻﾎﾟｰﾄﾍﾟｰｼﾞ")));
    EXPECT_FALSE(shown[1].isEmpty());
    EXPECT_FALSE(views.about.isOpen());
}

TEST_F(Help, SupportButtonOpensOnlyAWebAddress) {
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {
        {"https://support.example.com/mireth", "https://support.example.com/mireth"},
        {"http://example.net/", "http://example.net/"},
        {"file:///etc/passwd", "https://mireth.example.org/support"},
        {"javascript:alert(1)", "https://mireth.example.org/support"},
        {"/usr/bin/xterm", "https://mireth.example.org/support"},
    };
    for (const auto& c : cases) {
        store("SupportURL", QString::fromLatin1(c.stored));
        views.prompts.opened.clear();
        ui::Command1_Click();
        ASSERT_EQ(views.prompts.opened.size(), 1u) << c.stored;
        EXPECT_EQ(views.prompts.opened[0], QString::fromLatin1(c.opened)) << c.stored;
    }
}

}  // namespace
