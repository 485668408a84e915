#include <QFile>

#include "actions/device_index.h"
#include "actions/help.h"
#include "common/translations.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "ui_core/windows_fixture.h"

namespace {

using views::Socket;

constexpr views::PlacedWindow kIndexPlace = views::PlacedWindow::DeviceIndex;

class DeviceIndex : public WindowsFixture {
protected:
    // Selects catalogue row `index` (none when there is no such row).
    void selectDevice(int index) {
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, index);
    }
    static int IndexOf(const char* listText) {
        for (std::size_t i = 0; i < devices::DeviceCatalogue.size(); ++i)
            if (devices::ListText(devices::DeviceCatalogue[i]) == QString::fromUtf8(listText))
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(DeviceIndex, MarksTheSocketOfTheSelectedDevice) {
    const struct {
        const char* listText;  // nullptr: no device selected
        Socket socket;
    } cases[] = {
        {"AT90S4414", Socket::Pin40},
        {"AT90S8535", Socket::Pin40},
        {"ATtiny12L", Socket::Pin8},
        {"AT90S2343", Socket::Pin8},
        {"ATtiny26L", Socket::Pin20Second},
        {"AT90S1200A(内部RCｸﾛｯｸ1MHz)", Socket::Pin20},
        {"AT90S1200 (外部ｸﾛｯｸ)", Socket::Pin20},
        {"AT90S4433", Socket::Pin28},
        {nullptr, Socket::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listText ? c.listText : "(none)");
        selectDevice(c.listText ? IndexOf(c.listText) : -1);
        views.index.shown.clear();
        actions::DUT_COLOR_CHANGE(core);
        EXPECT_EQ(views.index.shown, std::vector<Socket>{c.socket});
    }
}

TEST_F(DeviceIndex, EveryCatalogueEntryMarksASocket) {
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue) {
        selectDevice(devices::CatalogueIndex(entry));
        actions::DUT_COLOR_CHANGE(core);
        ASSERT_FALSE(views.index.shown.empty());
        EXPECT_NE(views.index.shown.back(), Socket::None) << entry.listText;
        EXPECT_EQ(views.index.shown.back(), entry.socket) << entry.listText;
    }
}

TEST_F(DeviceIndex, ShowingItColoursItOnLoadAndPutsItAtTheStoredPlace) {
    selectDevice(IndexOf("AT90S4414"));
    actions::DUT_COLOR_CHANGE(core);  // not open yet: nothing is made
    EXPECT_FALSE(views.places.isOpen(kIndexPlace));

    views.index.shown.clear();
    store("IndLeft", QStringLiteral("1200"));
    store("IndTop", QStringLiteral("2400"));
    actions::mmuIndex_Click(core);
    EXPECT_TRUE(views.places.isVisible(kIndexPlace));
    EXPECT_EQ(views.index.shown, std::vector<Socket>{Socket::Pin40});
    EXPECT_EQ(views.places.place(kIndexPlace).left, 1200);
    EXPECT_EQ(views.places.place(kIndexPlace).top, 2400);

    // Moved by the user, then asked for again: back at the stored place.
    views.places.windows[kIndexPlace].place = {5000, 6000, 7000, 4000};
    actions::mmuIndex_Click(core);
    EXPECT_EQ(views.places.place(kIndexPlace), (views::TwipsRect{1200, 2400, 7000, 4000}));
}

class Help : public WindowsFixture {};

TEST_F(Help, WithoutTheManualNothingIsOpenedAndNothingIsSaid) {
    actions::mnuHelpSub_Click(core);
    EXPECT_TRUE(views.prompts.opened.empty());
    EXPECT_TRUE(views.prompts.boxes.empty());
    EXPECT_FALSE(views.message.open);
}

TEST_F(Help, OpensTheManualInTheProgramFolder) {
    touch(QStringLiteral("readme_mireth6.pdf"));
    actions::mnuHelpSub_Click(core);
    ASSERT_EQ(views.prompts.opened.size(), 1u);
    EXPECT_EQ(views.prompts.opened[0], folder() + QStringLiteral("readme_mireth6.pdf"));
}

TEST_F(Help, InEnglishOpensTheEnglishManualAndOtherwiseTheJapaneseOne) {
    touch(QStringLiteral("readme_mireth6.pdf"));
    common::Translations translations;
    translations.install(common::Language::English);
    actions::mnuHelpSub_Click(core);
    touch(QStringLiteral("readme_mireth6_en.pdf"));
    actions::mnuHelpSub_Click(core);
    translations.install(common::Language::Japanese);
    actions::mnuHelpSub_Click(core);
    EXPECT_EQ(views.prompts.opened,
              (std::vector<QString>{folder() + QStringLiteral("readme_mireth6.pdf"),
                                    folder() + QStringLiteral("readme_mireth6_en.pdf"),
                                    folder() + QStringLiteral("readme_mireth6.pdf")}));
}

TEST_F(Help, AboutShowsTheSupportLineUntilFirstClosedThenTheComment) {
    using views::AboutLabel;
    actions::SetAboutInfo(core);
    actions::ShowSupportLine(core);
    QStringList shown;
    views.about.whileShown = [&] {
        shown << views.about.label(AboutLabel::Disclaimer);
        EXPECT_EQ(views.about.label(AboutLabel::Version), QStringLiteral("Version 6.5.5"));
        EXPECT_EQ(views.about.label(AboutLabel::Title), QStringLiteral("MirethV6"));
        EXPECT_FALSE(views.about.label(AboutLabel::Description).isEmpty());
        actions::cmdOK_Click(core);
    };
    actions::mnuHelpAbout_Click(core);
    actions::mnuHelpAbout_Click(core);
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
        actions::Command1_Click(core);
        ASSERT_EQ(views.prompts.opened.size(), 1u) << c.stored;
        EXPECT_EQ(views.prompts.opened[0], QString::fromLatin1(c.opened)) << c.stored;
    }
}

}  // namespace
