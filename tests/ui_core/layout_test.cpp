#include <QFile>

#include "actions/startup.h"
#include "actions/window_layout.h"
#include "ui_core/windows_fixture.h"

namespace {

using views::PlacedWindow;
constexpr PlacedWindow kMain = PlacedWindow::Main;
constexpr PlacedWindow kProgram = PlacedWindow::ProgramDump;
constexpr PlacedWindow kEeprom = PlacedWindow::EepromDump;
constexpr PlacedWindow kIndex = PlacedWindow::DeviceIndex;

class Startup : public WindowsFixture {
protected:
    views::TwipsRect place(PlacedWindow window) const { return views.places.place(window); }
};

TEST_F(Startup, FirstStartPlacesEveryWindowAtItsDefaultAndAsksForThePortBeforeTheIndex) {
    bool indexShownDuringDialog = true;
    views.port.whileShown = [&] {
        indexShownDuringDialog = views.places.isVisible(kIndex);
        EXPECT_EQ(views.port.portChoices.value(0), QStringLiteral("????"));
    };
    actions::Main(core);

    ASSERT_EQ(views.port.showings, 1);
    EXPECT_FALSE(indexShownDuringDialog);
    EXPECT_EQ(setting("Index_Com_Flag"), QStringLiteral("1"));
    EXPECT_EQ(place(kMain), (views::TwipsRect{100, 100, 11300, 7900}));
    EXPECT_EQ(place(kProgram), (views::TwipsRect{50, 50, 5400, 4000}));
    EXPECT_EQ(place(kEeprom), (views::TwipsRect{50, 4100, 5400, 2000}));
    EXPECT_TRUE(views.places.isVisible(kProgram));
    EXPECT_TRUE(views.places.isVisible(kEeprom));
    EXPECT_TRUE(views.places.isVisible(kIndex));
    EXPECT_EQ(place(kIndex).left, 0);
    EXPECT_EQ(place(kIndex).top, 0);
    EXPECT_EQ(views.places.mainCaption, QStringLiteral("Mireth Version 6.5.5"));
    EXPECT_TRUE(views.about.label(views::AboutLabel::Disclaimer)
                    .startsWith(QStringLiteral("ｻﾎﾟｰﾄﾍﾟｰｼﾞ : https://")));
    EXPECT_TRUE(views.about.isOpen());
    EXPECT_EQ(views.about.showings, 0);
}

TEST_F(Startup, SecondStartRestoresTheStoredPlacesWithoutTheDialog) {
    store("Index_Com_Flag", QStringLiteral("1"));
    const struct {
        const char* key;
        const char* value;
    } stored[] = {{"MainLeft", "1500"},   {"MainTop", "900"},    {"MainWidth", "12000"},
                  {"MainHeight", "8000"}, {"PgmLeft", "0"},      {"PgmTop", "15"},
                  {"PgmWidth", "6000"},   {"PgmHeight", "3000"}, {"EEpLeft", "30"},
                  {"EEpTop", "3100"},     {"EEpWidth", "6100"},  {"EEpHeight", "1500"},
                  {"IndLeft", "2400"},    {"IndTop", "3600.5"}};
    for (const auto& s : stored) store(s.key, QString::fromLatin1(s.value));

    actions::Main(core);

    EXPECT_EQ(views.port.showings, 0);
    EXPECT_EQ(place(kMain), (views::TwipsRect{1500, 900, 12000, 8000}));
    EXPECT_EQ(place(kProgram), (views::TwipsRect{0, 15, 6000, 3000}));
    EXPECT_EQ(place(kEeprom), (views::TwipsRect{30, 3100, 6100, 1500}));
    EXPECT_EQ(place(kIndex).left, 2400);
    EXPECT_EQ(place(kIndex).top, 3600.5);
}

TEST_F(Startup, StoredValuesThatAreNotNumbersOrSizesGiveTheDefaults) {
    store("Index_Com_Flag", QStringLiteral("ja"));  // not a number: the first-run question again
    store("MainLeft", QStringLiteral("abc"));
    store("MainWidth", QString());
    store("PgmTop", QStringLiteral("12px"));
    store("PgmLeft", QStringLiteral("1e300"));  // beyond any single-precision number
    store("IndLeft", QStringLiteral("links"));
    store("IndTop", QStringLiteral("-1e39"));  // just beyond a single-precision number
    store("EEpWidth", QStringLiteral("-300"));
    store("EEpHeight", QStringLiteral("0"));
    views.port.whileShown = [] {};
    actions::Main(core);
    EXPECT_EQ(views.port.showings, 1);
    EXPECT_EQ(place(kMain), (views::TwipsRect{100, 100, 11300, 7900}));
    EXPECT_EQ(place(kProgram).top, 50);
    EXPECT_EQ(place(kProgram).left, 50);
    EXPECT_EQ(place(kEeprom), (views::TwipsRect{50, 4100, 5400, 2000}));
    EXPECT_EQ(place(kIndex).left, 0);
    EXPECT_EQ(place(kIndex).top, 0);
}

class Closing : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        views.places.arrange(kMain, {1000, 2000, 12345, 8765});
        views.places.arrange(kProgram, {60, 75, 5000, 3900});
        views.places.arrange(kEeprom, {90, 4000, 5100, 1800});
        views.places.arrange(kIndex, {300, 450, 10000, 7000});
        port->open();
    }
    void close() {
        actions::frmMain_QueryUnload(core);
        actions::frmMain_Unload(core);
    }
};

TEST_F(Closing, StoresEveryPlaceDeletesTheTemporaryFilesAndClosesThePort) {
    touch(QStringLiteral("avrhex.txt"));  // the other two were never made in this run
    close();
    const struct {
        const char* key;
        const char* value;
    } expected[] = {{"MainLeft", "1000"},   {"MainTop", "2000"},   {"MainWidth", "12345"},
                    {"MainHeight", "8765"}, {"PgmLeft", "60"},     {"PgmTop", "75"},
                    {"PgmWidth", "5000"},   {"PgmHeight", "3900"}, {"EEpLeft", "90"},
                    {"EEpTop", "4000"},     {"EEpWidth", "5100"},  {"EEpHeight", "1800"},
                    {"IndLeft", "300"},     {"IndTop", "450"}};
    for (const auto& e : expected) EXPECT_EQ(setting(e.key), QString::fromLatin1(e.value)) << e.key;
    for (const char* file : {"avrhex.txt", "avreep.txt", "avrvfy.txt"})
        EXPECT_FALSE(QFile::exists(folder() + QLatin1String(file))) << file;
    EXPECT_FALSE(port->isOpen());
    for (const PlacedWindow w : {kMain, kProgram, kEeprom, kIndex})
        EXPECT_FALSE(views.places.isOpen(w));
}

TEST_F(Closing, WhileMinimisedStoresNothingButStillTidiesUp) {
    store("MainLeft", QStringLiteral("777"));
    views.places.windows[kMain].state = views::WindowState::Minimized;
    touch(QStringLiteral("avrvfy.txt"));
    close();
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("777"));
    for (const char* key : {"MainTop", "PgmLeft", "EEpHeight", "IndLeft", "IndTop"})
        EXPECT_EQ(setting(key), QStringLiteral("<absent>")) << key;
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("avrvfy.txt")));
    EXPECT_FALSE(port->isOpen());
}

TEST_F(Closing, AClosedIndexWindowKeepsItsStoredPlace) {
    store("IndLeft", QStringLiteral("4321"));
    views.places.windows[kIndex].open = false;  // closed by the user
    close();
    EXPECT_EQ(setting("IndLeft"), QStringLiteral("4321"));
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("1000"));
}

TEST_F(Closing, FixedPlacesRestoreAMinimisedChildAndAreStoredOnClose) {
    views.places.windows[kProgram].state = views::WindowState::Minimized;
    views.places.windows[kEeprom].visible = false;
    actions::mmuOpenProgramWindow_Click(core);
    actions::mmuOpenEEpromWindow_Click(core);
    EXPECT_EQ(views.places.state(kProgram), views::WindowState::Normal);
    EXPECT_TRUE(views.places.isVisible(kEeprom));
    EXPECT_EQ(views.places.place(kProgram), (views::TwipsRect{50, 50, 6900, 4000}));
    EXPECT_EQ(views.places.place(kEeprom), (views::TwipsRect{50, 4100, 6900, 2000}));
    EXPECT_EQ(setting("PgmWidth"), QStringLiteral("<absent>"));  // not stored until the close

    close();
    EXPECT_EQ(setting("PgmLeft"), QStringLiteral("50"));
    EXPECT_EQ(setting("PgmWidth"), QStringLiteral("6900"));
    EXPECT_EQ(setting("EEpTop"), QStringLiteral("4100"));
}

}  // namespace
