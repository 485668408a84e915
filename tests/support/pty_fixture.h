#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "actions/core.h"
#include "common/real_clock.h"
#include "support/fake_views.h"

// A fresh core on the real clock against the boardsim executable on a pseudo-terminal:
// the fake views, a temporary program folder and settings file, and
// QtSerialPort as the port maker. The board process ends with each test.
class PtyFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts boardsim with `arguments`, waits for the pseudo-terminal it prints into `pty_` and
    // maps COM1 to it. A fatal test failure when boardsim does not start or prints no terminal.
    void startBoard(const QStringList& arguments);

    common::RealClock clock_;
    FakeViews views_;
    actions::Core core;
    QProcess board_;
    QString pty_;
    QTemporaryDir dir_;
};
