#pragma once

#include "boardsim/board.h"
#include "support/core_fixture.h"
#include "support/simulated_port.h"

// CoreFixture with the simulated board on COM1: core.session.Com and every port makePort
// gives are SimulatedPorts on `board` and the test clock, and "ComNox" is stored as 1, so that
// link::ConnectProgrammer() reaches the board.
class BoardFixture : public CoreFixture {
protected:
    void SetUp() override;

    // The main window's port (core.session.Com), which must be a SimulatedPort;
    // port().breakLine() pulls it out like an unplugged adapter.
    SimulatedPort& port();
    // Opens of every port, present and future, fail with `reason` (empty: they succeed again).
    void failPortOpens(const QString& reason);

    boardsim::Board board;

private:
    QString openFailure_;
};
