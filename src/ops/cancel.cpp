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
    {.step = StoppedStep::ProgramFlash,
     .phase = common::Phase::ProgramFlash,
     .name = QT_TRANSLATE_NOOP("ops", "フラッシュ プログラム"),
     .unit = "word",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は書き込んでいません。"),
     .partialProgram = true},
    {.step = StoppedStep::ProgramEeprom,
     .phase = common::Phase::ProgramEeprom,
     .name = QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ プログラム"),
     .unit = "byte",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は書き込んでいません。"),
     .partialProgram = true},
    {.step = StoppedStep::VerifyFlash,
     .phase = common::Phase::VerifyFlash,
     .name = QT_TRANSLATE_NOOP("ops", "フラッシュ ベリファイ"),
     .unit = "word",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は比較していません。"),
     .partialProgram = false},
    {.step = StoppedStep::VerifyEeprom,
     .phase = common::Phase::VerifyEeprom,
     .name = QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ ベリファイ"),
     .unit = "byte",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は比較していません。"),
     .partialProgram = false},
    {.step = StoppedStep::ReadFlash,
     .phase = common::Phase::ReadFlash,
     .name = QT_TRANSLATE_NOOP("ops", "フラッシュ 読出し"),
     .unit = "word",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は読み出していません。"),
     .partialProgram = false},
    {.step = StoppedStep::ReadEeprom,
     .phase = common::Phase::ReadEeprom,
     .name = QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭ 読出し"),
     .unit = "byte",
     .undone = QT_TRANSLATE_NOOP("ops", "から先は読み出していません。"),
     .partialProgram = false},
    {.step = StoppedStep::Erase,
     .phase = common::Phase::Erase,
     .name = QT_TRANSLATE_NOOP("ops", "チップ イレース"),
     .unit = nullptr,
     .undone = QT_TRANSLATE_NOOP("ops", "デバイスは消去していません。"),
     .partialProgram = false},
    {.step = StoppedStep::LockFuseRead,
     .phase = common::Phase::LockFuseRead,
     .name = QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit リード"),
     .unit = nullptr,
     .undone = QT_TRANSLATE_NOOP("ops", "残りのビットは読み出していません。"),
     .partialProgram = false},
    {.step = StoppedStep::LockFuseWriteNone,
     .phase = common::Phase::LockFuseWrite,
     .name = QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit ライト"),
     .unit = nullptr,
     .undone = QT_TRANSLATE_NOOP("ops", "デバイスには何も書き込んでいません。"),
     .partialProgram = false},
    {.step = StoppedStep::LockFuseWritePartly,
     .phase = common::Phase::LockFuseWrite,
     .name = QT_TRANSLATE_NOOP("ops", "Lock/Fuse bit ライト"),
     .unit = nullptr,
     .undone = QT_TRANSLATE_NOOP("ops", "書込みは途中までです。もう一度ライトしてください。"),
     .partialProgram = false},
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
