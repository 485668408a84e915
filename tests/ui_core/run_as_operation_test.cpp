#include "actions/run_as_operation.h"

#include "common/messages.h"
#include "support/core_fixture.h"

namespace {

class RunAsOperation : public CoreFixture {
protected:
    void showProgress() {
        common::ShowMessage(core, views.message, common::MessageLayout::Progress,
                            QStringLiteral("処理中....."));
    }
};

TEST_F(RunAsOperation, TheSharedGuardRunsTheWorkAloneAndLeavesTheDialogAsItIs) {
    bool nestedRan = true;
    const bool ran = common::RunExclusive(core.operation, [&] {
        EXPECT_TRUE(core.operation.OperationRunning);
        showProgress();
        core.operation.CancelRequested = true;
        nestedRan = common::RunExclusive(core.operation, [] { ADD_FAILURE() << "ran alongside"; });
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(nestedRan);
    EXPECT_FALSE(core.operation.OperationRunning);
    EXPECT_FALSE(core.operation.CancelRequested) << "the request ends with its operation";
    EXPECT_TRUE(views.message.cancelShown) << "the dialog is the caller's";
}

TEST_F(RunAsOperation, TheNoteAnOperationLeavesOpenOffersNoStop) {
    const bool ran = actions::RunAsOperation(core, [&] {
        showProgress();
        EXPECT_TRUE(views.message.cancelShown);
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(core.operation.OperationRunning);
    EXPECT_TRUE(views.message.open);
    EXPECT_EQ(views.message.text, QStringLiteral("処理中....."));
    EXPECT_FALSE(views.message.cancelShown);
}

TEST_F(RunAsOperation, ACommandRefusedWhileAnotherRunsLeavesTheRunningOnesStop) {
    actions::RunAsOperation(core, [&] {
        showProgress();
        EXPECT_FALSE(actions::RunAsOperation(core, [] { ADD_FAILURE() << "ran alongside"; }));
        EXPECT_TRUE(core.operation.OperationRunning);
        EXPECT_TRUE(views.message.cancelShown);
    });
    EXPECT_FALSE(views.message.cancelShown);
}

}  // namespace
