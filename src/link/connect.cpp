#include "link/connect.h"

#include <QString>
#include <cmath>
#include <limits>
#include <optional>

#include "common/clock.h"
#include "common/error_status.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/trace.h"
#include "common/version.h"
#include "link/commands.h"
#include "link/main_port.h"
#include "link/reply_wait.h"
#include "link/support_url.h"
#include "views/message_dialog.h"
#include "views/prompts.h"

namespace mireth::link {

namespace {

const QString kEscapeTrace = QStringLiteral("ｺﾏﾝﾄﾞ送信 : Avr Extend command A");
const QString kModelPrefixes[] = {QStringLiteral("ZT-KOR415  V"), QStringLiteral("ZT-KOR415A V")};
constexpr int kIdentificationSleepMs = 100;

views::MessageDialog& dialog() { return *app::state().services.views.message; }

void ShowInMessageLabel(const QString& text) { dialog().setText(text); }

void ShowOkButton() { dialog().showOk(); }

// The failure block of a connection start: the port stays as it is.
bool ConnectionFailed() {
    ui::Core& s = app::state();
    s.report.FailureMessage = QStringLiteral(
        "ライタと通信ができませんでした。\r\n"
        "PCとライタの接続を確認後、メニューバーの\r\n"
        "[通信チェック] [COMポート選択]を実行して下さい。\r\n");
    app::ShowMessage(app::state(), app::MessageLayout::Result, s.report.FailureMessage);
    app::TraceLine(app::state(), views::Panel::Message,
                   QStringLiteral("ライタと通信ができませんでした。(レジストリリード)"));
    return false;
}

// "ComNox" as a 16-bit integer, rounded half to even; nothing when it does not fit.
std::optional<std::int16_t> StoredPortNumber(double fallback) {
    const double value = std::nearbyint(
        app::ReadNumberSetting(app::state(), app::kSettingsSection, kComNoxKey, fallback));
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

bool HasModelPrefix(const QString& id) {
    for (const QString& known : kModelPrefixes)
        if (id.startsWith(known)) return true;
    return false;
}

void ForgetIdentification(double& version) {
    ui::Core& s = app::state();
    s.session.FirmwareIdText.clear();
    app::TraceLine(app::state(), views::Panel::Firmware, QString());
    version = 0;
}

void ReportNotFound(double& version, std::int16_t& status) {
    ui::Core& s = app::state();
    s.report.FailureMessage =
        QStringLiteral("ライターを検出できませんでした。使用可能な通信ポートを設定してください。");
    app::TraceLine(app::state(), views::Panel::Message, s.report.FailureMessage);
    ShowInMessageLabel(s.report.FailureMessage);
    app::ShowMessage(app::state(), app::MessageLayout::Result, s.report.FailureMessage);
    ForgetIdentification(version);
    ShowOkButton();
    status = app::kStatusFailed;
}

void ReportUnreadable(double& version, std::int16_t& status) {
    ui::Core& s = app::state();
    s.report.StatusMessage = QStringLiteral("ファームウエアバージョンを読み出せませんでした。");
    app::TraceLine(app::state(), views::Panel::Message, s.report.StatusMessage);
    ShowInMessageLabel(s.report.StatusMessage);
    ShowOkButton();
    ForgetIdentification(version);
    status = app::kStatusFailed;
}

void RefuseFirmware(std::int16_t& status) {
    ui::Core& s = app::state();
    s.report.FailureMessage = QStringLiteral(
        "このソフトは使用できません。\r\n"
        "ファームウエアバージョン6.38以降にアップデートしてください。");
    app::TraceLine(app::state(), views::Panel::Message, s.report.FailureMessage);
    ShowInMessageLabel(s.report.FailureMessage);
    app::ShowMessage(app::state(), app::MessageLayout::Result, s.report.FailureMessage);
    ShowOkButton();
    status = app::kStatusFirmwareTooOld;
}

// The board identified itself: show it and judge its firmware. False when the version field is
// not a number.
bool AcceptIdentification(const QString& id, double& version, std::int16_t& status) {
    ui::Core& s = app::state();
    s.report.StatusMessage = QStringLiteral("ライターを COM") +
                             QString::number(s.session.Com->portNumber()) +
                             QStringLiteral("に検出しました。");
    app::TraceLine(app::state(), views::Panel::Message, s.report.StatusMessage);
    ShowInMessageLabel(s.report.StatusMessage);
    s.session.FirmwareIdText = id;
    app::TraceLine(app::state(), views::Panel::Firmware, s.session.FirmwareIdText);

    // QString::toDouble reads "." as the decimal point whatever the system locale.
    bool ok = false;
    const double read = id.right(4).toDouble(&ok);
    if (!ok || !std::isfinite(read)) return false;
    version = read;
    if (version >= kMinimumFirmware) {
        SendCommand('A');  // into AVR mode; the connection start awaits its reply before "T"
        status = app::kStatusOk;
    } else {
        RefuseFirmware(status);
    }
    return true;
}

// The board answers the identification's "A" in its own time; left on the line, that answer
// would arrive inside the wait for "T" and be taken as its acknowledgement. Whatever it says is
// not judged: a board that did not take "A" refuses "T".
void AwaitAvrModeReply() {
    constexpr int kReplyLength = 1;
    constexpr int kTimeLimit = 1;
    WaitForReply(kReplyLength, kTimeLimit);
}

QString RecommendationText(double version) {
    const QString url = SupportUrl();
    const QString lines[] = {
        QStringLiteral(
            "ファームウエアバージョンが古いのでアップデートを行なってください。　　　　"),
        QStringLiteral("　"),
        QStringLiteral(
            "新しいファームウエアは、ご購入されたキットに添付されていたＣＤ－ＲＯＭ内、　　　　"),
        QStringLiteral("または、") + url + QStringLiteral("より入手できます。　　　"),
        QStringLiteral("　"),
        QStringLiteral("アップデート方法は、") + url + QStringLiteral("をご覧ください。　　"),
        QStringLiteral("　"),
        QStringLiteral("現在のファームウエアバージョン　 ： ZT-KOR415 V") +
            QString::number(version, 'g', 15) + QStringLiteral(" "),
        QStringLiteral("推奨するファームウエアバージョン ： ZT-KOR415 V") + QStringLiteral("6.38") +
            QStringLiteral(" 、または、それ以降。　"),
        QStringLiteral("　"),
        QStringLiteral(
            "（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）"),
    };
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace

bool ConnectProgrammer() {
    ui::Core& s = app::state();
    s.report.StatusMessage = QStringLiteral("ライタと通信中！");
    app::TraceLine(app::state(), views::Panel::Message, s.report.StatusMessage);
    app::YieldOnce(app::state());

    SerialPort* port = MainPort();
    if (!port) return ConnectionFailed();
    if (port->isOpen()) port->close();
    const std::optional<std::int16_t> number = StoredPortNumber(1);
    if (!number) return ConnectionFailed();
    port->setPortNumber(*number);
    app::ShowInPanel(app::state(), views::Panel::Port,
                     QStringLiteral("COM") + QString::number(port->portNumber()));
    port->setSettings(kMainLineSettings);
    port->discardInput();
    s.operation.ErrorStatus = app::kStatusOk;

    // No port chosen yet: nothing is written to any port.
    if (app::ReadNumberSetting(app::state(), app::kSettingsSection, kComNoxKey, 0) == 0) {
        port->close();
        return ConnectionFailed();
    }
    if (!port->isOpen() && !port->open()) {
        TraceOpenFailure(*port);
        return ConnectionFailed();
    }

    if (!IdentifyProgrammer(s.session.FirmwareVersion, s.operation.ErrorStatus))
        return ConnectionFailed();
    if (s.operation.ErrorStatus != app::kStatusOk) {
        port->close();
        ResetProgrammer();
        return false;
    }

    CheckRecommendedFirmware();
    AwaitAvrModeReply();
    SelectDevice(s.selection.DeviceCode, s.operation.ErrorStatus);
    bool result = false;
    if (s.operation.ErrorStatus == app::kStatusOk) {
        app::CloseMessage(app::state());
        result = true;
        s.report.StatusMessage = QStringLiteral("ＡＶＲ　プログラマーＯＫ ！！");
        app::TraceLine(app::state(), views::Panel::Message, s.report.StatusMessage);
        app::YieldOnce(app::state());
    }
    ResetProgrammer();
    return result;
}

bool IdentifyProgrammer(double& version, std::int16_t& status) {
    ui::Core& s = app::state();
    Clock& clock = *s.services.clock;
    app::TraceLine(app::state(), views::Panel::Message, kEscapeTrace);
    SendCommand(kEscape);
    clock.sleepMs(kIdentificationSleepMs);
    app::YieldOnce(app::state());
    // The answer to this first "?" is discarded before the second is sent.
    SendCommand('?');
    clock.sleepMs(kIdentificationSleepMs);
    app::YieldOnce(app::state());
    SendCommand('?');
    if (!WaitForReply(kIdentificationWaitLength, 1)) {
        ReportNotFound(version, status);
        return true;
    }
    // The identification is ASCII: one character per byte.
    const QString id = QString::fromLatin1(s.session.ReplyBuffer.left(kIdentificationLength));
    if (!HasModelPrefix(id)) {
        ReportUnreadable(version, status);
        return true;
    }
    return AcceptIdentification(id, version, status);
}

void ResetProgrammer() {
    app::TraceLine(app::state(), views::Panel::Message, kEscapeTrace);
    SendCommand(kEscape);
}

void CheckRecommendedFirmware() {
    const double version = app::state().session.FirmwareVersion;
    if (static_cast<float>(version) >= kRecommendedFirmware) return;
    app::state().services.views.prompts->messageBox(views::MessageIcon::Critical,
                                                    views::MessageButtons::Ok, app::kProgramTitle,
                                                    RecommendationText(version));
}

}  // namespace mireth::link
