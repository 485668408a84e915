#include "image/buffer_edit.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "image/dumps.h"
#include "image_fixture.h"

namespace {

using views::Memory;

const QString kInputError = QStringLiteral("入力データに誤りがあります．");
const QString kFlashRange = QStringLiteral("Flash アドレスが範囲を超えています．");
const QString kEepromRange = QStringLiteral("EEPROM アドレスが範囲を超えています．");

class BufferEdit : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        core.images.FlashWords = 512;
        core.images.EepromBytes = 128;
        program(true);
    }
    void program(bool on) { views.buffer.chosen = on ? Memory::Program : Memory::Eeprom; }
    void type(const char* address, const char* data = nullptr) {
        views.buffer.address = QString::fromLatin1(address);
        if (data) views.buffer.data = QString::fromLatin1(data);
    }
    QString result() const { return views.message.shownText(); }
};

TEST_F(BufferEdit, ProgramWordIsStoredHighByteFirstAndTheDumpShowsIt) {
    type("1A", "940C");
    image::WriteBufferLocation(core);
    EXPECT_EQ(core.images.FlashImage[0x34], 0x94);
    EXPECT_EQ(core.images.FlashImage[0x35], 0x0C);
    EXPECT_TRUE(views.dumps.program.text.contains(QStringLiteral("0018: FFFF FFFF 940C FFFF")));
    EXPECT_EQ(result(), QString());
}

TEST_F(BufferEdit, EepromByteKeepsOnlyTheLowPartOfTheValue) {
    program(false);
    type("10", "1AB");
    image::WriteBufferLocation(core);
    EXPECT_EQ(core.images.EepromImage[0x10], 0xAB);
    EXPECT_EQ(core.images.EepromImage[0x11], 0xFF);
    EXPECT_TRUE(views.dumps.eeprom.text.contains(QStringLiteral("0010: AB FF")));
    EXPECT_EQ(result(), QString());
}

TEST_F(BufferEdit, WritesOutsideTheDeviceOrWithBadTextChangeNothing) {
    const struct {
        bool programMemory;
        const char* address;
        const char* data;
        QString message;
    } cases[] = {
        {true, "200", "1234", kFlashRange}, {true, "FFFF", "1234", kFlashRange},
        {false, "80", "12", kEepromRange},  {true, "G", "12", kInputError},
        {true, "", "12", kInputError},      {true, "10", "", kInputError},
        {false, "10", "1x", kInputError},
    };
    for (const auto& c : cases) {
        core.services.views.message->close();
        program(c.programMemory);
        type(c.address, c.data);
        const auto flash = core.images.FlashImage;
        const auto eeprom = core.images.EepromImage;
        image::WriteBufferLocation(core);
        EXPECT_EQ(result(), c.message) << c.address << " " << c.data;
        EXPECT_TRUE(flash == core.images.FlashImage) << c.address;
        EXPECT_TRUE(eeprom == core.images.EepromImage) << c.address;
        EXPECT_EQ(views.dumps.program.shown + views.dumps.eeprom.shown, 0) << c.address;
    }
}

TEST_F(BufferEdit, TheStatusOfAnEarlierOperationNeitherBlocksNorLearnsFromAnEdit) {
    core.operation.ErrorStatus = common::kStatusFailed;
    type("1A", "940C");
    image::WriteBufferLocation(core);
    EXPECT_EQ(core.images.FlashImage[0x34], 0x94);
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
    core.operation.ErrorStatus = common::kStatusOk;
    type("G", "12");
    image::WriteBufferLocation(core);
    EXPECT_EQ(result(), kInputError);
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusOk);
}

TEST_F(BufferEdit, TheLastWordAndTheFirstFourDigitsAreUsed) {
    type("1FF", "12345");
    image::WriteBufferLocation(core);
    EXPECT_EQ(core.images.FlashImage[0x3FE], 0x12);
    EXPECT_EQ(core.images.FlashImage[0x3FF], 0x34);
    EXPECT_EQ(result(), QString());
}

TEST_F(BufferEdit, ReadShowsTheValueOnlyWhenRequested) {
    core.images.FlashImage[0x34] = 0x94;
    core.images.FlashImage[0x35] = 0x0C;
    core.images.EepromImage[0x7F] = 0x05;
    type("1A", "FF");
    image::CheckTypedAddress(core);
    EXPECT_FALSE(core.images.ReadRequested);
    EXPECT_TRUE(views.buffer.shownData.empty());
    image::ShowBufferLocation(core);
    EXPECT_TRUE(core.images.ReadRequested);
    EXPECT_EQ(views.buffer.data, QStringLiteral("940C"));
    program(false);
    type("7F");
    image::ShowBufferLocation(core);
    EXPECT_EQ(views.buffer.shownData,
              (std::vector<QString>{QStringLiteral("940C"), QStringLiteral("05")}));
    EXPECT_EQ(result(), QString());
}

TEST_F(BufferEdit, TypingABadOrOutOfRangeAddressComplainsAtOnceAndAnEmptyFieldDoesNot) {
    const struct {
        bool programMemory;
        const char* address;
        QString message;
    } cases[] = {
        {true, "G", kInputError}, {true, "200", kFlashRange}, {false, "80", kEepromRange},
        {true, "", QString()},    {true, "1FF", QString()},   {false, "7F", QString()},
    };
    for (const auto& c : cases) {
        core.services.views.message->close();
        program(c.programMemory);
        type(c.address);
        image::CheckTypedAddress(core);
        EXPECT_EQ(result(), c.message) << c.address;
    }
}

}  // namespace
