#include "link/connect.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <limits>
#include <optional>

#include "common/clock.h"
#include "common/error_status.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_file.h"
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

QString EscapeTraceText() {
    return QCoreApplication::translate("link", "ｺﾏﾝﾄﾞ送信 : Avr Extend command A");
}
const QString kModelPrefixes[] = {QStringLiteral("ZT-KOR415  V"), QStringLiteral("ZT-KOR415A V")};
constexpr int kIdentificationSleepMs = 100;

common::Outcome Failure(common::OutcomeKind kind, const QString& message) {
    return {.kind = kind, .message = message, .phase = common::Phase::Connect};
}

// The failure block of a connection start: the port stays as it is.
common::Outcome ConnectionFailed(Core& core, views::MessageDialog& dialog,
                                 common::OutcomeKind kind) {
    core.report.FailureMessage =
        CommunicationFailedText() + common::kCrLf +
        QCoreApplication::translate("link",
                                    "PCとライタの接続を確認後、メニューバーの\r\n"
                                    "[通信チェック] [COMポート選択]を実行して下さい。\r\n");
    common::ShowMessage(core, dialog, common::MessageLayout::Result, core.report.FailureMessage);
    common::TraceLine(
        core, views::Panel::Message,
        QCoreApplication::translate("link", "ライタと通信ができませんでした。(レジストリリード)"));
    return Failure(kind, core.report.FailureMessage);
}

// "ComNox" as a 16-bit integer, rounded half to even; nothing when it does not fit.
std::optional<std::int16_t> StoredPortNumber(const common::Core& core, double fallback) {
    const double value = std::nearbyint(
        common::ReadNumberSetting(core, common::kSettingsSection, kComNoxKey, fallback));
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace

QString CommunicationFailedText() {
    return QCoreApplication::translate("link", "ライタと通信ができませんでした。");
}

namespace {

bool HasModelPrefix(const QString& id) {
    for (const QString& known : kModelPrefixes)
        if (id.startsWith(known)) return true;
    return false;
}

void ForgetIdentification(Core& core, double& version) {
    core.session.FirmwareIdText.clear();
    common::TraceLine(core, views::Panel::Firmware, QString());
    version = 0;
}

common::Outcome ReportNotFound(Core& core, views::MessageDialog& dialog, double& version,
                               std::int16_t& status) {
    core.report.FailureMessage = QCoreApplication::translate(
        "link", "ライターを検出できませんでした。使用可能な通信ポートを設定してください。");
    common::TraceLine(core, views::Panel::Message, core.report.FailureMessage);
    dialog.setText(core.report.FailureMessage);
    common::ShowMessage(core, dialog, common::MessageLayout::Result, core.report.FailureMessage);
    ForgetIdentification(core, version);
    dialog.showOk();
    status = common::kStatusFailed;
    return Failure(common::OutcomeKind::BoardSilent, core.report.FailureMessage);
}

common::Outcome ReportUnreadable(Core& core, views::MessageDialog& dialog, double& version,
                                 std::int16_t& status) {
    core.report.StatusMessage =
        QCoreApplication::translate("link", "ファームウエアバージョンを読み出せませんでした。");
    common::TraceLine(core, views::Panel::Message, core.report.StatusMessage);
    dialog.setText(core.report.StatusMessage);
    dialog.showOk();
    ForgetIdentification(core, version);
    status = common::kStatusFailed;
    return Failure(common::OutcomeKind::BoardUnreadable, core.report.StatusMessage);
}

common::Outcome RefuseFirmware(Core& core, views::MessageDialog& dialog, std::int16_t& status) {
    core.report.FailureMessage =
        QCoreApplication::translate("link",
                                    "このソフトは使用できません。\r\n"
                                    "ファームウエアバージョン6.38以降にアップデートしてください。");
    common::TraceLine(core, views::Panel::Message, core.report.FailureMessage);
    dialog.setText(core.report.FailureMessage);
    common::ShowMessage(core, dialog, common::MessageLayout::Result, core.report.FailureMessage);
    dialog.showOk();
    status = common::kStatusFirmwareTooOld;
    return Failure(common::OutcomeKind::FirmwareTooOld, core.report.FailureMessage);
}

// The board identified itself: show it and judge its firmware. Nothing when the version field is
// not a number.
std::optional<common::Outcome> AcceptIdentification(Core& core, views::MessageDialog& dialog,
                                                    const QString& id, double& version,
                                                    std::int16_t& status) {
    core.report.StatusMessage =
        QCoreApplication::translate("link", "ライターを COM%1に検出しました。")
            .arg(core.session.Com->portNumber());
    common::TraceLine(core, views::Panel::Message, core.report.StatusMessage);
    dialog.setText(core.report.StatusMessage);
    core.session.FirmwareIdText = id;
    common::TraceLine(core, views::Panel::Firmware, core.session.FirmwareIdText);

    // QString::toDouble reads "." as the decimal point whatever the system locale.
    bool ok = false;
    const double read = id.right(4).toDouble(&ok);
    if (!ok || !std::isfinite(read)) return std::nullopt;
    version = read;
    if (version < kMinimumFirmware) return RefuseFirmware(core, dialog, status);
    SendCommand(core.session,
                'A');  // into AVR mode; the connection start awaits its reply before "T"
    status = common::kStatusOk;
    return common::Outcome{};
}

// The board answers the identification's "A" in its own time; left on the line, that answer
// would arrive inside the wait for "T" and be taken as its acknowledgement. Whatever it says is
// not judged: a board that did not take "A" refuses "T".
void AwaitAvrModeReply(Core& core) {
    constexpr int kReplyLength = 1;
    constexpr int kTimeLimit = 1;
    WaitForReply(core.session, core.operation, *core.services.clock, kReplyLength, kTimeLimit);
}

QString RecommendationText(const Core& core, double version) {
    const QString url = SupportUrl(core);
    const QString lines[] = {
        QCoreApplication::translate(
            "link", "ファームウエアバージョンが古いのでアップデートを行なってください。　　　　"),
        QStringLiteral("　"),
        QCoreApplication::translate(
            "link",
            "新しいファームウエアは、ご購入されたキットに添付されていたＣＤ－ＲＯＭ内、　　　　"),
        QCoreApplication::translate("link", "または、%1より入手できます。　　　").arg(url),
        QStringLiteral("　"),
        QCoreApplication::translate("link", "アップデート方法は、%1をご覧ください。　　").arg(url),
        QStringLiteral("　"),
        QCoreApplication::translate("link", "現在のファームウエアバージョン　 ： ZT-KOR415 V%1 ")
            .arg(QString::number(version, 'g', 15)),
        QCoreApplication::translate(
            "link", "推奨するファームウエアバージョン ： ZT-KOR415 V%1 、または、それ以降。　")
            .arg(QStringLiteral("6.38")),
        QStringLiteral("　"),
        QCoreApplication::translate(
            "link", "（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）"),
    };
    QString text;
    for (const QString& line : lines) text += line + common::kCrLf;
    return text;
}

}  // namespace

QString ProgrammerOkText() {
    return QCoreApplication::translate("link", "ＡＶＲ　プログラマーＯＫ ！！");
}

common::Outcome ConnectProgrammer(Core& core, views::MessageDialog& dialog,
                                  views::Prompts& prompts) {
    core.session.FirstCommandFailure.clear();
    core.report.StatusMessage = QCoreApplication::translate("link", "ライタと通信中！");
    common::TraceLine(core, views::Panel::Message, core.report.StatusMessage);
    common::YieldOnce(*core.services.clock);

    SerialPort* port = MainPort(core.session);
    if (!port) return ConnectionFailed(core, dialog, common::OutcomeKind::PortUnusable);
    if (port->isOpen()) port->close();
    const std::optional<std::int16_t> number = StoredPortNumber(core, 1);
    if (!number) return ConnectionFailed(core, dialog, common::OutcomeKind::PortUnusable);
    port->setPortNumber(*number);
    common::ShowInPanel(core, views::Panel::Port,
                        QStringLiteral("COM") + QString::number(port->portNumber()));
    port->setSettings(kMainLineSettings);
    port->discardInput();
    core.operation.ErrorStatus = common::kStatusOk;

    // No port chosen yet: nothing is written to any port.
    if (common::ReadNumberSetting(core, common::kSettingsSection, kComNoxKey, 0) == 0) {
        port->close();
        return ConnectionFailed(core, dialog, common::OutcomeKind::PortUnusable);
    }
    if (!port->isOpen() && !port->open()) {
        TraceOpenFailure(core, *port);
        common::Outcome failed = ConnectionFailed(core, dialog, common::OutcomeKind::PortUnusable);
        failed.reason = port->errorText();
        return failed;
    }

    const std::optional<common::Outcome> identified =
        IdentifyProgrammer(core, dialog, core.session.FirmwareVersion, core.operation.ErrorStatus);
    if (!identified) return ConnectionFailed(core, dialog, common::OutcomeKind::BoardUnreadable);
    if (!identified->ok()) {
        port->close();
        ResetProgrammer(core);
        return *identified;
    }

    CheckRecommendedFirmware(core, prompts);
    AwaitAvrModeReply(core);
    SelectDevice(core, dialog, core.session.DeviceCode, core.operation.ErrorStatus);
    common::Outcome result = Failure(common::OutcomeKind::DeviceRefused, core.report.StatusMessage);
    result.failure = core.session.FirstCommandFailure;
    if (core.operation.ErrorStatus == common::kStatusOk) {
        dialog.close();
        result = {.message = ProgrammerOkText()};
        core.report.StatusMessage = ProgrammerOkText();
        common::TraceLine(core, views::Panel::Message, core.report.StatusMessage);
        common::YieldOnce(*core.services.clock);
    }
    ResetProgrammer(core);
    return result;
}

std::optional<common::Outcome> IdentifyProgrammer(Core& core, views::MessageDialog& dialog,
                                                  double& version, std::int16_t& status) {
    common::Clock& clock = *core.services.clock;
    common::TraceLine(core, views::Panel::Message, EscapeTraceText());
    SendCommand(core.session, kEscape);
    clock.sleepMs(kIdentificationSleepMs);
    common::YieldOnce(*core.services.clock);
    // The answer to this first "?" is discarded before the second is sent.
    SendCommand(core.session, '?');
    clock.sleepMs(kIdentificationSleepMs);
    common::YieldOnce(*core.services.clock);
    SendCommand(core.session, '?');
    if (!WaitForReply(core.session, core.operation, *core.services.clock, kIdentificationWaitLength,
                      1))
        return ReportNotFound(core, dialog, version, status);
    // The identification is ASCII: one character per byte.
    const QString id = QString::fromLatin1(core.session.ReplyBuffer.left(kIdentificationLength));
    if (!HasModelPrefix(id)) return ReportUnreadable(core, dialog, version, status);
    return AcceptIdentification(core, dialog, id, version, status);
}

void ResetProgrammer(Core& core) {
    common::TraceLine(core, views::Panel::Message, EscapeTraceText());
    SendCommand(core.session, kEscape);
}

void CheckRecommendedFirmware(const Core& core, views::Prompts& prompts) {
    const double version = core.session.FirmwareVersion;
    if (static_cast<float>(version) >= kRecommendedFirmware) return;
    prompts.messageBox(views::MessageIcon::Critical, views::MessageButtons::Ok,
                       common::kProgramTitle, RecommendationText(core, version));
}

}  // namespace mireth::link
