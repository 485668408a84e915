#include "support/core_fixture.h"

#include <QFile>

#include "common/trace.h"

void CoreFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    core.services.views = views.bundle();
    core.services.clock = &clock;
    core.services.ProgramFolder = folder();
    core.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
}

// The ports go first: a simulated one works on a board that a derived fixture ends before this one.
void CoreFixture::TearDown() { update::ClosePorts(core); }

QString CoreFixture::traceText() const {
    QFile file(common::TraceFilePath(core));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
