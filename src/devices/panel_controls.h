#pragma once

#include <QString>

// The main-window controls the device selection and the lock/fuse panel work with.
namespace devices {

inline const QString kComboDevice = QStringLiteral("frmMain.Combo_device");
inline const QString kLabel3 = QStringLiteral("frmMain.Label3");
inline const QString kLabel4 = QStringLiteral("frmMain.Label4");
inline const QString kFrmModify = QStringLiteral("frmMain.frmModify");

inline const QString kFrame2 = QStringLiteral("frmMain.Frame2");
inline const QString kCmdFuseRead = QStringLiteral("frmMain.cmdFuseRead");
inline const QString kCmdFuseWrite = QStringLiteral("frmMain.cmdFuseWrite");
inline const QString kLblReadCalib = QStringLiteral("frmMain.Lbl_READCALIB");
inline const QString kComboLockBit = QStringLiteral("frmMain.Combo_LockBit");

inline const QString kComboFstrt = QStringLiteral("frmMain.Combo_FSTRT");
inline const QString kComboRcen = QStringLiteral("frmMain.Combo_RCEN");
inline const QString kComboRstdisabl = QStringLiteral("frmMain.Combo_RSTDISABL");
inline const QString kComboBoden = QStringLiteral("frmMain.Combo_BODEN");
inline const QString kComboBodlevel = QStringLiteral("frmMain.Combo_BODLEVEL");
inline const QString kComboCksel = QStringLiteral("frmMain.Combo_CKSEL");
inline const QString kComboEesave = QStringLiteral("frmMain.Combo_EESAVE");
inline const QString kComboPllck = QStringLiteral("frmMain.Combo_PLLCK");
inline const QString kComboCkopt = QStringLiteral("frmMain.Combo_CKOPT");
inline const QString kComboSut = QStringLiteral("frmMain.Combo_SUT");

// Index of "プロテクトなし" in Combo_LockBit.
inline constexpr int kNoProtectionIndex = 2;

}  // namespace devices
