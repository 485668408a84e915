#pragma once

#include <QString>

namespace e2e {

// Texts the program traces, as a user reads them in its status bar and trace log.
inline const QString kOpened = QStringLiteral("ファイルをオープンしました。");
inline const QString kNotFound =
    QStringLiteral("ライターを検出できませんでした。使用可能な通信ポートを設定してください。");
inline const QString kProgrammerOk = QStringLiteral("ＡＶＲ　プログラマーＯＫ ！！");
inline const QString kProgramming = QStringLiteral("フラッシュプログラムメモリ プログラム中.....");
inline const QString kVerifyOk = QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK");
inline const QString kVerifyOkEnglish = QStringLiteral("Verify  FLASH : OK / EEPROM : OK");
inline const QString kVerifyBothNg = QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG");
inline const QString kReadDone =
    QStringLiteral("プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。");
inline const QString kBufferCleared = QStringLiteral("バッファーをクリアしました。");
inline const QString kEraseDone = QStringLiteral("チップ イレース完了。");

}  // namespace e2e
