#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "actions/core.h"
#include "support/fake_views.h"
#include "support/test_clock.h"

// A fresh core per test: the fake views, the test clock, a temporary program folder and
// settings file.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The trace log as text.
    QString traceText() const;
    QString folder() const { return dir_.path() + u'/'; }

    FakeViews views;
    TestClock clock;
    actions::Core core;

private:
    QTemporaryDir dir_;
};
