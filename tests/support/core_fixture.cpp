#include "support/core_fixture.h"

#include <QFile>

#include "common/trace.h"

void CoreFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    app::resetState();
    ui::Core& s = app::state();
    s.services.views = views.bundle();
    s.services.clock = &clock;
    s.services.ProgramFolder = folder();
    s.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
}

void CoreFixture::TearDown() { app::resetState(); }

QString CoreFixture::traceText() const {
    QFile file(app::TraceFilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
