#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/file_check.h"
#include "support/file_size_limit.h"

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A text longer than the write buffer, so that a full disk can cut it in the middle.
QString LongText() { return QString(23053, u'A'); }

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("chip.hex"));
    QByteArray old = QByteArrayLiteral(":00000001FF\r\n");
};

TEST_F(TextFileTest, ASaveCutAtAnyByteLeavesTheOldFileAndSaysWhy) {
    for (const rlim_t byte : {rlim_t{0}, rlim_t{100}, rlim_t{16384}, rlim_t{23052}}) {
        WriteBytes(path, old);
        common::WriteResult result;
        {
            const FileSizeLimit limit(byte);
            result = common::SaveSystemText(path, LongText());
        }
        EXPECT_FALSE(result) << byte;
        EXPECT_FALSE(result.error.isEmpty()) << byte;
        EXPECT_EQ(FileBytes(path), old) << byte;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chip.hex")})
            << "no temporary file is left at byte " << byte;
    }
}

TEST_F(TextFileTest, ASaveWithRoomReplacesTheFile) {
    WriteBytes(path, old);
    const FileSizeLimit limit(23053);
    EXPECT_TRUE(common::SaveSystemText(path, LongText()));
    EXPECT_EQ(FileBytes(path), LongText().toLatin1());
}

TEST_F(TextFileTest, AnAppendCutShortSaysWhy) {
    WriteBytes(path, old);
    common::WriteResult result;
    {
        const FileSizeLimit limit(old.size() + 10);
        result = common::AppendSystemText(path, LongText());
    }
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
}

// A FIFO would hold an append until a reader comes; a save would put a regular file in place of
// a device. Neither is written.
TEST_F(TextFileTest, NeitherWritesOntoAFifoOrADevice) {
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("null"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    for (const QString& target : {fifo, device}) {
        EXPECT_EQ(common::AppendSystemText(target, LongText()).error, common::kNotRegularFile);
        EXPECT_EQ(common::SaveSystemText(target, LongText()).error, common::kNotRegularFile);
        EXPECT_FALSE(QFileInfo(target).isFile());
    }
}

TEST_F(TextFileTest, ASaveIntoAMissingFolderSaysWhy) {
    const common::WriteResult result =
        common::SaveSystemText(dir.filePath(QStringLiteral("no/such/chip.hex")), LongText());
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
}

}  // namespace
