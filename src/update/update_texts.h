#pragma once

#include <QString>
#include <QStringList>

#include "common/text_file.h"
#include "common/translated.h"
#include "image/hex_reader.h"

// The texts of the firmware update dialog, exactly as the user sees them in Japanese: the source
// texts of the translation, each shown through common::Translated("update", ...).
namespace update {

// Messages and status texts of the update dialog.
inline const QString kSetPortNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ポート番号を設定してください。"));
inline const QString kPortNotOpened =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "通信ポートをオープンできませんでした。"));
inline const QString kVersionFailed = QStringLiteral(QT_TRANSLATE_NOOP(
    "update", "　　***　ファームウエアアップデート　コミュニケーション失敗。　***　　　　　　"));
inline const QString kIdeographicSpace = QStringLiteral("　");
inline const QString kVersionRead =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ファームウエアバージョンをリードしました。"));
inline const QString kUpdateComplete =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "アップデート完了。  "));
inline const QString kSeconds = QStringLiteral("sec");
inline const QString kUpdateTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ファームウエアアップデート"));
inline const QString kUpdateCompleteBox = QStringLiteral(QT_TRANSLATE_NOOP(
    "update",
    "　　　 ファームウエアアップデートが完了しました。  電源を再投入してください。  "
    "　　　　　　　"));
inline const QString kTimeoutStatus =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "***　アップデート失敗　*** Address=0x"));
inline const QString kTimeoutData = QStringLiteral(" Data=0x");
inline const QString kUpdateFailedBox =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "　　　***　アップデート失敗　***　　　　　　"));
inline const QString kUpdateFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "***　アップデート失敗　***"));
inline const QString kFileChosenBefore =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ファイル名："));
inline const QString kFileChosenAfter =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "を指定しました。"));
inline const QString kNoUpdateFile =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "アップデートファイルがロードされていません。"));
inline const QString kUpdating = QStringLiteral(
    QT_TRANSLATE_NOOP("update", "アップデート中です。電源は絶対に切らないでください。"));
// Shown while the words go out: a board left with half its firmware may not start again.
inline const QString kTransferCannotStop = QStringLiteral(
    QT_TRANSLATE_NOOP("update", "転送中は中止できません。終わるまでお待ちください。"));

// The failure report that replaces the instructions.
inline const QString kFailureLine1 =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "途中でファームウエアアップデートが失敗しました。"));
inline const QString kFailureLine2a = QStringLiteral(
    QT_TRANSLATE_NOOP("update", "アップデートが正常に終了できなかったので、アップデート作業を"));
inline const QString kFailureLine2b =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "再開できない確立が高いです。"));
inline const QString kFailureLine2c = QStringLiteral(
    QT_TRANSLATE_NOOP("update", "このような場合は、通常の書き込みを行なう必要があります。"));
inline const QString kFailureLine3 =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "　　　　　　　error data = 0x"));

// The report that replaces the instructions when the update file is refused before
// anything is sent: the file, the line and the reason, as the HEX reader reports them.
inline const QString kFileRefused =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "アップデートファイルを使用できません。"));
inline const QString kNothingSent =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ボードには何も送信していません。"));

// `line` 0 stands for the file as a whole (it cannot be opened).
inline QString RefusalReportText(const QString& file, int line, const QString& reason) {
    return common::Translated("update", kFileRefused) + common::kCrLf + file + common::kCrLf +
           image::StopPlaceText(line, reason) + common::kCrLf +
           common::Translated("update", kNothingSent);
}

// The instructions shown at every load.
inline const QString kInstruction1 =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "１．通信ポートを指定してください。"));
inline const QString kInstruction2 = QStringLiteral(QT_TRANSLATE_NOOP(
    "update", "２．[Version Read]ボタンを押して、バージョンが表示されると通信確認完了です。"));
inline const QString kInstruction3 = QStringLiteral(QT_TRANSLATE_NOOP(
    "update", "３．[OPEN]ボタンを押して、アップデートファイルを指定してください。 [zkorxxx.hex]"));
inline const QString kInstruction4 = QStringLiteral(QT_TRANSLATE_NOOP(
    "update", "４．[UPDATE]ボタンを押してください。ファイルのアップデータが開始されます。"));

// A message box text: `text`, then CR LF and one ideographic space.
inline QString BoxText(const QString& text) { return text + common::kCrLf + kIdeographicSpace; }

// The instructions, one per line.
inline QString InstructionsText() {
    QStringList lines;
    for (const QString& line : {kInstruction1, kInstruction2, kInstruction3, kInstruction4})
        lines << common::Translated("update", line);
    return lines.join(common::kCrLf);
}

// The failure report, its last line ending in `errorData`, the reply byte in hexadecimal.
inline QString FailureReportText(const QString& errorData) {
    return common::Translated("update", kFailureLine1) + common::kCrLf +
           common::Translated("update", kFailureLine2a) +
           common::Translated("update", kFailureLine2b) +
           common::Translated("update", kFailureLine2c) + common::kCrLf +
           common::Translated("update", kFailureLine3) + errorData;
}

// The file dialog for choosing the update file.
inline const QString kOpenTitle = QStringLiteral(QT_TRANSLATE_NOOP("update", "アップデータを開く"));
// "*.*" would hide every file without a dot in its name; "*" shows them all.
inline const QString kOpenFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "アップデータファイル (*.HEX);;全てのファイル (*)"));
inline const QString kOpenFileName = QStringLiteral("*.HEX");

// Captions and tooltips of the dialog's controls.
inline const QString kLabel1Caption =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "通信ポート Com　："));
inline const QString kLabel2Caption =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "通信スピード bps　："));
inline const QString kOKButtonCaption = QStringLiteral(QT_TRANSLATE_NOOP("update", "閉じる"));
inline const QString kCmdVersionCaption = QStringLiteral("Version Read");
inline const QString kCmdOpenCaption = QStringLiteral("OPEN");
inline const QString kCmdOpenTip = QStringLiteral(
    QT_TRANSLATE_NOOP("update", "新しいファームウエアファイル(*.hex)を設定します。"));
inline const QString kCmdUpdateCaption = QStringLiteral("UPDATE");
inline const QString kCmdUpdateTip =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "ファームウエアの更新を実行します。"));

}  // namespace update
