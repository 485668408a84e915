// The exit code each outcome of a run gives, and the token every kind has.
#include "cli/exit_code.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>
#include <string>

namespace {

using cli::ExitCode;
using common::OutcomeKind;

struct Case {
    OutcomeKind kind;
    ExitCode code;
};

class Ending : public ::testing::TestWithParam<Case> {};

TEST_P(Ending, GivesItsExitCode) {
    EXPECT_EQ(cli::ExitCodeOf(common::Outcome{.kind = GetParam().kind}), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Table, Ending,
                         ::testing::Values(Case{OutcomeKind::Ok, ExitCode::Success},
                                           Case{OutcomeKind::NothingToDo, ExitCode::Success},
                                           Case{OutcomeKind::PortUnusable, ExitCode::NoBoard},
                                           Case{OutcomeKind::BoardSilent, ExitCode::NoBoard},
                                           Case{OutcomeKind::BoardUnreadable, ExitCode::NoBoard},
                                           Case{OutcomeKind::FirmwareTooOld, ExitCode::Failed},
                                           Case{OutcomeKind::DeviceRefused, ExitCode::Failed},
                                           Case{OutcomeKind::ChipAbsent, ExitCode::ChipRejected},
                                           Case{OutcomeKind::ChipLocked, ExitCode::ChipRejected},
                                           Case{OutcomeKind::ChipMismatch, ExitCode::ChipRejected},
                                           Case{OutcomeKind::VerifyDifferences, ExitCode::Failed},
                                           Case{OutcomeKind::CommandFailed, ExitCode::Failed},
                                           Case{OutcomeKind::Stopped, ExitCode::Failed},
                                           Case{OutcomeKind::FileRefused, ExitCode::Usage},
                                           Case{OutcomeKind::ImageTooBig, ExitCode::Usage},
                                           Case{OutcomeKind::SaveFailed, ExitCode::Failed}),
                         [](const auto& info) {
                             std::string name = common::StatusToken(info.param.kind);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The published schema lists exactly the tokens the program gives.
TEST(StatusTokens, EveryKindHasItsOwnTokenAndTheSchemaListsThemAll) {
    QFile file(QStringLiteral(MIRETH_SOURCE_DIR "/docs/mireth-cli-report.schema.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray listed = QJsonDocument::fromJson(file.readAll())
                                  .object()[QStringLiteral("properties")][QStringLiteral("status")]
                                           [QStringLiteral("enum")]
                                  .toArray();
    std::set<std::string> schema;
    for (const QJsonValue& token : listed) schema.insert(token.toString().toStdString());
    std::set<std::string> seen{"usage-error"};
    for (const OutcomeKind kind : common::AllOutcomeKinds())
        EXPECT_TRUE(seen.insert(common::StatusToken(kind)).second) << common::StatusToken(kind);
    EXPECT_EQ(seen, schema);
}

}  // namespace
