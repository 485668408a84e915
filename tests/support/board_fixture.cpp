#include "support/board_fixture.h"

#include <cstdlib>
#include <memory>

#include "common/settings.h"

void BoardFixture::SetUp() {
    CoreFixture::SetUp();
    core.session.makePort = [this]() -> std::unique_ptr<mireth::link::SerialPort> {
        auto made = std::make_unique<SimulatedPort>(board, clock);
        made->failOpens(openFailure_);
        return made;
    };
    core.session.Com = core.session.makePort();
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("1"));
}

SimulatedPort& BoardFixture::port() {
    auto* simulated = dynamic_cast<SimulatedPort*>(core.session.Com.get());
    if (!simulated) {
        ADD_FAILURE() << "the main window's port is not the simulated one";
        std::abort();
    }
    return *simulated;
}

void BoardFixture::failPortOpens(const QString& reason) {
    openFailure_ = reason;
    // Ports already handed out that still exist: Com and the update dialog's port.
    for (mireth::link::SerialPort* p : {core.session.Com.get(), core.MSComm100.get()})
        if (auto* simulated = dynamic_cast<SimulatedPort*>(p)) simulated->failOpens(reason);
}
