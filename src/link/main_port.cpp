#include "link/main_port.h"

#include "common/state.h"
#include "common/trace.h"

namespace mireth::link {

SerialPort* MainPort() {
    SharedState& s = app::state();
    if (!s.Com && s.makePort) s.Com = s.makePort();
    return s.Com.get();
}

void TraceOpenFailure(const SerialPort& port) {
    app::AppendTrace(QStringLiteral("COM%1 を開けませんでした : ").arg(port.portNumber()) +
                     port.errorText());
}

}  // namespace mireth::link
