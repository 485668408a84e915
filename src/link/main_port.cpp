#include "link/main_port.h"

#include <QCoreApplication>

#include "common/trace.h"

namespace mireth::link {

SerialPort* MainPort(Session& session) {
    if (!session.Com && session.makePort) session.Com = session.makePort();
    return session.Com.get();
}

void CloseMainPort(Session& session) {
    SerialPort* port = session.Com.get();
    if (port && port->isOpen()) port->close();
}

void TraceOpenFailure(common::Core& core, const SerialPort& port) {
    common::AppendTrace(
        core,
        QCoreApplication::translate("link", "COM%1 を開けませんでした : ").arg(port.portNumber()) +
            port.errorText());
}

}  // namespace mireth::link
