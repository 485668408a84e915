#include <QApplication>
#include <cstdio>

#include "actions/core.h"
#include "actions/file_commands.h"
#include "actions/file_watch.h"
#include "actions/start_arguments.h"
#include "actions/startup.h"
#include "common/language.h"
#include "common/real_clock.h"
#include "common/single_instance.h"
#include "common/translations.h"
#include "link/qt_serial_port.h"
#include "ui/frm_about.h"
#include "ui/qt_views.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace {

// The start arguments without the program's name and without --lang, which is read apart.
QStringList StartArgumentsOf(const QStringList& withName) {
    return common::WithoutLanguageArgument(withName).mid(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help and the version are printed before the application object needs a display.
    const actions::StartArguments asked = actions::ReadStartArguments(
        StartArgumentsOf(QStringList{QStringLiteral("mireth")} + actions::ArgumentsOf(argc, argv)));
    if (asked.kind == actions::StartArguments::Kind::Help ||
        asked.kind == actions::StartArguments::Kind::Version) {
        std::fputs(asked.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    // Read again without Qt's own options (-platform, -style...), which the application took.
    const actions::StartArguments start =
        actions::ReadStartArguments(StartArgumentsOf(QApplication::arguments()));
    if (start.kind == actions::StartArguments::Kind::Refused) {
        std::fprintf(stderr, "mireth: %s (mireth --help shows the usage)\n",
                     start.text.toLocal8Bit().constData());
        return 2;
    }
    QApplication::setOrganizationName(QStringLiteral("MirethV6"));
    QApplication::setApplicationName(QStringLiteral("MirethV6"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    const auto lock = common::TakeInstanceLock();
    if (!lock) return 0;

    common::RealClock clock;
    // The whole core; the windows and the views keep references into it, so it outlives them.
    actions::Core core;
    // The language of the settings (or of --lang for this run), before any window is built.
    common::Translations translations;
    const QString languageError = common::SetUpLanguage(translations, QApplication::arguments(),
                                                        common::ReadLanguageSetting(core));
    if (!languageError.isEmpty()) {
        std::fprintf(stderr, "mireth: %s\n", languageError.toLocal8Bit().constData());
        return 2;
    }
    ui::WindowRegistry windows;
    ui::RegisterWindows(windows, core);
    ui::QtViews views(windows, clock);
    core.services.clock = &clock;
    core.services.views = views.bundle();
    core.session.makePort = [&core] {
        return std::make_unique<mireth::link::QtSerialPort>(mireth::link::PortServicesOf(core));
    };
    core.session.Com = core.session.makePort();
    actions::FileWatch fileWatch(core);
    core.fileWatch = &fileWatch;

    actions::Main(core);
    if (!start.file.isEmpty()) actions::OpenNamedFile(core, start.file);
    const int result = QApplication::exec();
    update::ClosePorts(core);
    return result;
}
