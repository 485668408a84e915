#include "link/main_port.h"

#include "common/state.h"
#include "common/trace.h"

namespace mireth::link {

SerialPort* MainPort() {
    ui::Core& s = app::state();
    if (!s.session.Com && s.session.makePort) s.session.Com = s.session.makePort();
    return s.session.Com.get();
}

void TraceOpenFailure(const SerialPort& port) {
    app::AppendTrace(
        app::state(),
        QStringLiteral("COM%1 を開けませんでした : ").arg(port.portNumber()) + port.errorText());
}

}  // namespace mireth::link
