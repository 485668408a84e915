#include "support/core_fixture.h"
#include "update/update_status.h"

namespace {

class ProgressTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        views.update.open();
        bar().minimum = 0;
        bar().maximum = 100;
        bar().value = 42;
    }
    FakeUpdateDialog::Progress& bar() { return views.update.progress; }
};

using image::ProgressBar;

struct Step {
    ProgressBar mode;
    int max;
    int value;
    int shown;  // the bar's value afterwards; it starts at 42
};

class ProgressRuleTest : public ProgressTest, public ::testing::WithParamInterface<Step> {};

TEST_P(ProgressRuleTest, MovesAtEveryHundredthPart) {
    const Step step = GetParam();
    update::msgProgressBar(*core.services.views.update, *core.services.clock, step.mode, 0,
                           step.max, step.value);
    EXPECT_EQ(bar().value, step.shown);
}

INSTANTIATE_TEST_SUITE_P(Steps, ProgressRuleTest,
                         ::testing::Values(Step{ProgressBar::On, 7936, 79, 79},
                                           Step{ProgressBar::On, 7936, 7900, 7900},
                                           Step{ProgressBar::On, 7936, 80, 42},
                                           Step{ProgressBar::On, 7936, 7936, 0},
                                           Step{ProgressBar::On, 7936, 0x1F00, 0},
                                           Step{ProgressBar::Off, 0, 0, 0},
                                           Step{ProgressBar::Off, 7936, 79, 0},
                                           Step{ProgressBar::On, 99, 0, 42},
                                           Step{ProgressBar::On, 250, 4, 4},
                                           Step{ProgressBar::On, 250, 3, 42}));

TEST_F(ProgressTest, OnSetsTheRangeAndShowsTheBar) {
    bar().shown = false;
    update::msgProgressBar(*core.services.views.update, *core.services.clock, ProgressBar::On, 0,
                           7936, 158);
    EXPECT_EQ(bar().maximum, 7936);
    EXPECT_TRUE(bar().shown);
}

}  // namespace
