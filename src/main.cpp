#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "actions/core.h"
#include "actions/file_watch.h"
#include "actions/startup.h"
#include "common/real_clock.h"
#include "common/single_instance.h"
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
    // The whole core; the windows and the views keep references into it, so it outlives them.
    ui::Core core;
    WindowRegistry windows;
    RegisterWindows(windows, core);
    QtViews views(windows, clock);
    core.services.clock = &clock;
    core.services.views = views.bundle();
    core.session.makePort = [&core] { return std::make_unique<QtSerialPort>(core); };
    core.session.Com = core.session.makePort();
    ui::FileWatch fileWatch(core);
    core.fileWatch = &fileWatch;

    app::Main(core);
    const int result = QApplication::exec();
    update::ClosePorts(core);
    return result;
}
