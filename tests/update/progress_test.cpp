#include "support/core_fixture.h"
#include "update/update_dialog_state.h"
#include "update/update_status.h"

namespace {

class ProgressTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        screen.load(update::kDialogWindow);
        screen.setRange(bar, 0, 100);
        screen.setValue(bar, 42);
    }
    const QString bar = update::control("ProgressBar1");
};

struct Step {
    const char* mode;
    int max;
    int value;
    int shown;  // the bar's value afterwards; it starts at 42
};

class ProgressRuleTest : public ProgressTest, public ::testing::WithParamInterface<Step> {};

TEST_P(ProgressRuleTest, MovesAtEveryHundredthPart) {
    const Step step = GetParam();
    update::msgProgressBar(QString::fromLatin1(step.mode), 0, step.max, step.value);
    EXPECT_EQ(screen.value(bar), step.shown);
}

INSTANTIATE_TEST_SUITE_P(Steps, ProgressRuleTest,
                         ::testing::Values(Step{"on", 7936, 79, 79}, Step{"ON", 7936, 7900, 7900},
                                           Step{"on", 7936, 80, 42}, Step{"On", 7936, 7936, 0},
                                           Step{"on", 7936, 0x1F00, 0}, Step{"off", 0, 0, 0},
                                           Step{"Off", 7936, 79, 0}, Step{"half", 7936, 79, 42},
                                           Step{"on", 99, 0, 42}, Step{"on", 250, 4, 4},
                                           Step{"on", 250, 3, 42}));

TEST_F(ProgressTest, OnSetsTheRangeAndShowsTheBar) {
    screen.setControlVisible(bar, false);
    update::msgProgressBar(QStringLiteral("on"), 0, 7936, 158);
    EXPECT_EQ(screen.maximum(bar), 7936);
    EXPECT_TRUE(screen.isControlVisible(bar));
}

}  // namespace
