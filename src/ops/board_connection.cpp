#include "ops/board_connection.h"

#include "link/connect.h"

namespace ops {

common::Outcome StartConnection(mireth::link::Core& core) {
    return mireth::link::ConnectProgrammer(core, *core.services.views.message,
                                           *core.services.views.prompts);
}

}  // namespace ops
