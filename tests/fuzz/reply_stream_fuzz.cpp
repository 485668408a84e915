// libFuzzer target: the board's side of the line. The input is a script of replies, one chunk
// per command (a command starts by discarding what was received, then writes its letter): each
// chunk's first byte gives its length (low six bits) and when it comes (0x40: only after the wait's
// deadline has passed, late; 0x80: split, the second half at the next wait). A chunk longer than
// the reply brings extra bytes. The identification, the signature check and every command run over
// it; the sanitizers catch a read past a reply, and a command that reports success without a whole
// reply is caught below.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "common/clock.h"
#include "common/error_status.h"
#include "devices/catalogue.h"
#include "devices/core.h"
#include "devices/signature_check.h"
#include "link/commands.h"
#include "link/connect.h"
#include "views/message_dialog.h"
#include "views/unseen_device_panel.h"

namespace {

// Time jumps to each deadline: a wait never waits.
class JumpClock final : public common::Clock {
public:
    double now() const override { return now_; }
    void sleepMs(int milliseconds) override { now_ += milliseconds / 1000.0; }
    void yieldOnce() override {}
    void waitUntil(double deadline) override {
        if (now_ < deadline) now_ = deadline;
    }

private:
    double now_ = 0;
};

// The message dialog of a front end that shows nothing.
class SilentDialog final : public views::MessageDialog {
public:
    void show(views::MessageLayout, const QString&) override {}
    void setText(const QString&) override {}
    void showOk() override {}
    void withdrawCancel() override {}
    void focusOk() override {}
    void setProgress(int, int, int) override {}
    void setProgressVisible(bool) override {}
    void close() override {}
};

class ScriptedPort final : public mireth::link::SerialPort {
public:
    ScriptedPort(QByteArray script, JumpClock& clock) : script_(std::move(script)), clock_(clock) {}

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    void setSettings(const QString&) override {}
    bool open() override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    QString errorText() const override { return {}; }
    bool isBroken() const override { return false; }
    int bytesWaiting() override { return static_cast<int>(waiting_.size()); }
    void discardInput() override {
        waiting_.clear();
        commandStarts_ = true;
    }
    void discardOutput() override {}
    // The letter of a command brings its reply; its data bytes bring nothing.
    void write(const QByteArray&) override {
        if (commandStarts_) nextChunk();
        commandStarts_ = false;
    }
    QByteArray readAll() override {
        QByteArray all = waiting_;
        waiting_.clear();
        return all;
    }
    void waitForData(double deadline) override {
        if (!later_.isEmpty() && !late_) {
            waiting_ += later_;
            later_.clear();
            return;
        }
        clock_.waitUntil(deadline);
        waiting_ += later_;
        later_.clear();
    }

private:
    void nextChunk() {
        waiting_ += later_;
        later_.clear();
        if (script_.isEmpty()) return;
        const auto header = static_cast<std::uint8_t>(script_.at(0));
        const qsizetype length = std::min<qsizetype>(header & 0x3F, script_.size() - 1);
        const QByteArray chunk = script_.mid(1, length);
        script_.remove(0, length + 1);
        late_ = (header & 0x40) != 0;
        const qsizetype now = late_ ? 0 : (header & 0x80) != 0 ? chunk.size() / 2 : chunk.size();
        waiting_ += chunk.left(now);
        later_ = chunk.mid(now);
    }

    QByteArray script_;
    JumpClock& clock_;
    QByteArray waiting_;
    QByteArray later_;
    bool late_ = false;
    bool commandStarts_ = false;
    int number_ = 1;
    bool open_ = false;
};

void Check(bool holds) {
    if (!holds) std::abort();
}

using namespace mireth::link;

// Each command, on whatever the script answers.
void RunCommands(devices::Core& core) {
    std::int16_t status = common::kStatusOk;
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    std::uint8_t value = 0;
    CalibrationArray calibration{};
    AvrExtend(core, status);
    SelectDevice(core, *core.services.views.message, 0x20, status);
    EnterProgrammingMode(core, status);
    std::int16_t chipWords = 0;
    devices::CheckSignature(core, chipWords, status);
    Check(chipWords > 0);
    SelectAddress(core, 0x1234, status);
    ChipErase(core, status);
    WriteProgramWord(core, 0x12, 0x34, status);
    WriteProgramWordTiny26(core, 0x12, 0x34, status);
    WriteDataByte(core, 0x56, status);
    WriteFuseBitsF(core, 0xFF, status);
    WriteFuseBitsU(core, 0xFF, status);
    WriteFuseHighBits(core, 0xFF, status);
    WriteLockBits(core, 0xFF, status);
    WriteLockBitsTiny26(core, 0xFF, status);
    // A command that says it succeeded has a reply to take its output from.
    std::int16_t readStatus = common::kStatusOk;
    ReadProgramWord(core, high, low, readStatus);
    Check(readStatus != common::kStatusOk || core.session.ReplyBuffer.size() >= 2);
    readStatus = common::kStatusOk;
    ReadDataByte(core, value, readStatus);
    Check(readStatus != common::kStatusOk || !core.session.ReplyBuffer.isEmpty());
    ReadLockFuseBits(core, value, status);
    ReadFuseBits(core, value, status);
    ReadFuseHighBits(core, value, status);
    ReadCalibrationBytes(core, calibration, status);
    LeaveProgrammingMode(core, status);
    Check(status == common::kStatusOk || status == common::kStatusFailed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JumpClock clock;
    SilentDialog dialog;
    views::UnseenDevicePanel panel;
    devices::Core core;
    core.services.clock = &clock;
    core.services.views.message = &dialog;
    core.services.views.device = &panel;
    // The list's first device selected: the signature check compares the chip with it.
    const devices::DeviceEntry& selected = devices::DeviceCatalogue[0];
    core.selection.SelectedDevice = &selected;
    core.images.FlashWords = selected.flashWords;
    // Not a regular file: the trace log is refused before any write, so nothing is written.
    core.services.TraceFile = QStringLiteral("/dev/null");
    core.session.Com = std::make_unique<ScriptedPort>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), clock);
    core.session.Com->open();

    double version = 0;
    std::int16_t status = common::kStatusOk;
    if (IdentifyProgrammer(core, dialog, version, status) && status == common::kStatusOk)
        Check(version >= kMinimumFirmware);
    RunCommands(core);
    return 0;
}
