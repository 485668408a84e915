#include "common/program_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/core_fixture.h"

namespace {
TEST(ProgramFolder, AWritableFolderIsUsedAndEndsInOneSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(common::ProgramFolderFor(dir.path()), dir.path() + u'/');
    EXPECT_EQ(common::ProgramFolderFor(dir.path() + u'/'), dir.path() + u'/');
    EXPECT_EQ(QDir::currentPath(), dir.path());
}

TEST(ProgramFolder, AnUnwritableFolderGivesThePerUserDataFolder) {
    // Not writable even for root.
    const QString folder = common::ProgramFolderFor(QStringLiteral("/proc"));
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/');
    EXPECT_TRUE(QDir(folder).exists());
}
}  // namespace
