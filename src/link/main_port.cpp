#include "link/main_port.h"

#include <QCoreApplication>

#include "common/trace.h"

namespace mireth::link {

SerialPort* MainPort(Core& core) {
    if (!core.session.Com && core.session.makePort) core.session.Com = core.session.makePort();
    return core.session.Com.get();
}

void CloseMainPort(Core& core) {
    SerialPort* port = core.session.Com.get();
    if (port && port->isOpen()) port->close();
}

void TraceOpenFailure(Core& core, const SerialPort& port) {
    common::AppendTrace(
        core,
        QCoreApplication::translate("link", "COM%1 を開けませんでした : ").arg(port.portNumber()) +
            port.errorText());
}

}  // namespace mireth::link
