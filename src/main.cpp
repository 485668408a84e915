#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "actions/startup.h"
#include "common/real_clock.h"
#include "common/single_instance.h"
#include "common/state.h"
#include "link/qt_serial_port.h"
#include "ui/frm_about.h"
#include "ui/qt_views.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("MirethV6"));
    QApplication::setApplicationName(QStringLiteral("MirethV6"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's own dialogs (file dialog, message box buttons) speak Japanese like the rest of the
    // program; without the translation files they stay in English.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    const auto lock = app::TakeInstanceLock();
    if (!lock) return 0;

    RealClock clock;
    WindowRegistry windows;
    RegisterWindows(windows);
    QtViews views(windows);
    ui::Core& state = app::state();
    state.services.clock = &clock;
    state.services.views = views.bundle();
    state.session.makePort = [&state] { return std::make_unique<QtSerialPort>(state); };
    state.session.Com = state.session.makePort();

    app::Main();
    const int result = QApplication::exec();
    state.session.Com.reset();
    state.MSComm100.reset();
    return result;
}
