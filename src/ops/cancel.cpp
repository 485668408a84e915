#include "ops/cancel.h"

#include <QCoreApplication>
#include <cstddef>
#include <iterator>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "image/hex_text.h"

namespace ops {

namespace {

// Which loop a step is, if any: its address unit and what it left undone.
struct StepText {
    StoppedStep step;
    common::Phase phase;
    const char* name;     // the step, as the first line names it
    const char* unit;     // "word" or "byte" for a loop; nullptr for a step without addresses
    const char* undone;   // after the address for a loop; the whole second line otherwise
    bool partialProgram;  // the chip holds part of the program now
};

constexpr StepText kSteps[] = {
    {StoppedStep::ProgramFlash, common::Phase::ProgramFlash,
     QT_TRANSLATE_NOOP("ops", "フラッシュ プログラム"), "word",
     QT_TRANSLATE_NOOP("ops", "から先は書き込んでいません。"), true},
    {StoppedStep::ProgramEeprom, common::Phase::ProgramEeprom,
     QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ プログラム"), "byte",
     QT_TRANSLATE_NOOP("ops", "から先は書き込んでいません。"), true},
    {StoppedStep::VerifyFlash, common::Phase::VerifyFlash,
     QT_TRANSLATE_NOOP("ops", "フラッシュ ベリファイ"), "word",
     QT_TRANSLATE_NOOP("ops", "から先は比較していません。"), false},
    {StoppedStep::VerifyEeprom, common::Phase::VerifyEeprom,
     QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ ベリファイ"), "byte",
     QT_TRANSLATE_NOOP("ops", "から先は比較していません。"), false},
    {StoppedStep::ReadFlash, common::Phase::ReadFlash,
     QT_TRANSLATE_NOOP("ops", "フラッシュ 読出し"), "word",
     QT_TRANSLATE_NOOP("ops", "から先は読み出していません。"), false},
    {StoppedStep::ReadEeprom, common::Phase::ReadEeprom,
     QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ 読出し"), "byte",
     QT_TRANSLATE_NOOP("ops", "から先は読み出していません。"), false},
    {StoppedStep::Erase, common::Phase::Erase, QT_TRANSLATE_NOOP("ops", "チップ イレース"), nullptr,
     QT_TRANSLATE_NOOP("ops", "デバイスは消去していません。"), false},
    {StoppedStep::LockFuseRead, common::Phase::LockFuseRead,
     QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit リード"), nullptr,
     QT_TRANSLATE_NOOP("ops", "残りのビットは読み出していません。"), false},
    {StoppedStep::LockFuseWriteNone, common::Phase::LockFuseWrite,
     QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit ライト"), nullptr,
     QT_TRANSLATE_NOOP("ops", "デバイスには何も書き込んでいません。"), false},
    {StoppedStep::LockFuseWritePartly, common::Phase::LockFuseWrite,
     QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit ライト"), nullptr,
     QT_TRANSLATE_NOOP("ops", "書込みは途中までです。もう一度ライトしてください。"), false},
};

// A row for every step, in the order of the steps.
static_assert(std::size(kSteps) == static_cast<std::size_t>(StoppedStep::LockFuseWritePartly) + 1);
constexpr bool RowsInStepOrder() {
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (static_cast<std::size_t>(kSteps[i].step) != i) return false;
    return true;
}
static_assert(RowsInStepOrder());

const StepText& TextOf(StoppedStep step) { return kSteps[static_cast<std::size_t>(step)]; }

}  // namespace

QString CancelledText(StoppedStep step, std::int32_t address) {
    const StepText& text = TextOf(step);
    QString result = QCoreApplication::translate("ops", "ユーザーが中止しました（%1中）。")
                         .arg(QCoreApplication::translate("ops", text.name)) +
                     common::kCrLf;
    if (text.unit)
        result += QCoreApplication::translate("ops", "アドレス(%1) = %2 ")
                      .arg(QString::fromLatin1(text.unit), image::HexWordText(address));
    result += QCoreApplication::translate("ops", text.undone);
    if (text.partialProgram)
        result += common::kCrLf +
                  QCoreApplication::translate(
                      "ops", "プログラムは途中までです。使用前に再プログラムしてください。");
    return result;
}

UserStop StopBefore(const common::RunningOperation& operation, StoppedStep step,
                    std::int32_t address) {
    if (!operation.CancelRequested) return std::nullopt;
    return StopPoint{step, address};
}

common::Outcome ReportCancelled(common::Core& core, const StopPoint& stop) {
    core.operation.ErrorStatus = common::kStatusFailed;
    const QString text = CancelledText(stop.step, stop.address);
    common::ShowResult(core, *core.services.views.message, text);
    const StepText& step = TextOf(stop.step);
    return {.kind = common::OutcomeKind::Stopped,
            .message = text,
            .phase = step.phase,
            .address = step.unit ? std::optional<std::int32_t>(stop.address) : std::nullopt};
}

}  // namespace ops
