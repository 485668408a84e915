#pragma once

#include <QString>
#include <QStringList>

#include "common/text_file.h"
#include "image/hex_reader.h"

// The texts of the firmware update dialog, exactly as the user sees them.
namespace update {

// Messages and status texts of the update dialog.
inline const QString kSetPortNumber = QStringLiteral("ポート番号を設定してください。");
inline const QString kPortNotOpened = QStringLiteral("通信ポートをオープンできませんでした。");
inline const QString kVersionFailed = QStringLiteral(
    "　　***　ファームウエアアップデート　コミュニケーション失敗。　***　　　　　　");
inline const QString kIdeographicSpace = QStringLiteral("　");
inline const QString kVersionRead = QStringLiteral("ファームウエアバージョンをリードしました。");
inline const QString kUpdateComplete = QStringLiteral("アップデート完了。  ");
inline const QString kSeconds = QStringLiteral("sec");
inline const QString kUpdateTitle = QStringLiteral("ファームウエアアップデート");
inline const QString kUpdateCompleteBox = QStringLiteral(
    "　　　 ファームウエアアップデートが完了しました。  電源を再投入してください。  "
    "　　　　　　　");
inline const QString kTimeoutStatus = QStringLiteral("***　アップデート失敗　*** Address=0x");
inline const QString kTimeoutData = QStringLiteral(" Data=0x");
inline const QString kUpdateFailedBox =
    QStringLiteral("　　　***　アップデート失敗　***　　　　　　");
inline const QString kUpdateFailed = QStringLiteral("***　アップデート失敗　***");
inline const QString kFileChosenBefore = QStringLiteral("ファイル名：");
inline const QString kFileChosenAfter = QStringLiteral("を指定しました。");
inline const QString kNoUpdateFile = QStringLiteral("アップデートファイルがロードされていません。");
inline const QString kUpdating =
    QStringLiteral("アップデート中です。電源は絶対に切らないでください。");
// Shown while the words go out: a board left with half its firmware may not start again.
inline const QString kTransferCannotStop =
    QStringLiteral("転送中は中止できません。終わるまでお待ちください。");

// The failure report that replaces the instructions.
inline const QString kFailureLine1 =
    QStringLiteral("途中でファームウエアアップデートが失敗しました。");
inline const QString kFailureLine2a =
    QStringLiteral("アップデートが正常に終了できなかったので、アップデート作業を");
inline const QString kFailureLine2b = QStringLiteral("再開できない確立が高いです。");
inline const QString kFailureLine2c =
    QStringLiteral("このような場合は、通常の書き込みを行なう必要があります。");
inline const QString kFailureLine3 = QStringLiteral("　　　　　　　error data = 0x");

// The report that replaces the instructions when the update file is refused before
// anything is sent: the file, the line and the reason, as the HEX reader reports them.
inline const QString kFileRefused = QStringLiteral("アップデートファイルを使用できません。");
inline const QString kNothingSent = QStringLiteral("ボードには何も送信していません。");

// `line` 0 stands for the file as a whole (it cannot be opened).
inline QString RefusalReportText(const QString& file, int line, const QString& reason) {
    return kFileRefused + app::kCrLf + file + app::kCrLf + image::StopPlaceText(line, reason) +
           app::kCrLf + kNothingSent;
}

// The instructions shown at every load.
inline const QString kInstruction1 = QStringLiteral("１．通信ポートを指定してください。");
inline const QString kInstruction2 =
    QStringLiteral("２．[Version Read]ボタンを押して、バージョンが表示されると通信確認完了です。");
inline const QString kInstruction3 = QStringLiteral(
    "３．[OPEN]ボタンを押して、アップデートファイルを指定してください。 [zkorxxx.hex]");
inline const QString kInstruction4 =
    QStringLiteral("４．[UPDATE]ボタンを押してください。ファイルのアップデータが開始されます。");

// A message box text: `text`, then CR LF and one ideographic space.
inline QString BoxText(const QString& text) { return text + app::kCrLf + kIdeographicSpace; }

// The instructions, one per line.
inline QString InstructionsText() {
    return QStringList{kInstruction1, kInstruction2, kInstruction3, kInstruction4}.join(app::kCrLf);
}

// The failure report, its last line ending in `errorData`, the reply byte in hexadecimal.
inline QString FailureReportText(const QString& errorData) {
    return kFailureLine1 + app::kCrLf + kFailureLine2a + kFailureLine2b + kFailureLine2c +
           app::kCrLf + kFailureLine3 + errorData;
}

// The file dialog for choosing the update file.
inline const QString kOpenTitle = QStringLiteral("アップデータを開く");
// "*.*" would hide every file without a dot in its name; "*" shows them all.
inline const QString kOpenFilter =
    QStringLiteral("アップデータファイル (*.HEX);;全てのファイル (*)");
inline const QString kOpenFileName = QStringLiteral("*.HEX");

// Captions and tooltips of the dialog's controls.
inline const QString kLabel1Caption = QStringLiteral("通信ポート Com　：");
inline const QString kLabel2Caption = QStringLiteral("通信スピード bps　：");
inline const QString kOKButtonCaption = QStringLiteral("閉じる");
inline const QString kCmdVersionCaption = QStringLiteral("Version Read");
inline const QString kCmdOpenCaption = QStringLiteral("OPEN");
inline const QString kCmdOpenTip =
    QStringLiteral("新しいファームウエアファイル(*.hex)を設定します。");
inline const QString kCmdUpdateCaption = QStringLiteral("UPDATE");
inline const QString kCmdUpdateTip = QStringLiteral("ファームウエアの更新を実行します。");

}  // namespace update
