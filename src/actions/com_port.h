#pragma once

#include <QString>

#include "actions/core.h"

// The COM port selection dialog frmCom: the user names the port of the programmer board, the
// dialog opens it, remembers it under "ComNox" and connects to the board. The result is left in
// ErrorStatus: kStatusOk after a successful OK, kStatusFailed otherwise.
namespace actions {

// Where COM numbers mean nothing to the user, the dialog also shows the device a COM number
// stands for ([Ports] COMn) and lets the user choose it.
#ifdef Q_OS_WIN
inline constexpr bool kPortPathShown = false;
#else
inline constexpr bool kPortPathShown = true;
#endif

// Shows frmCom modally, created and loaded anew; returns when it has closed.
void ShowComDialog(Core& core);
// Option menu "COMポート選択(&C)".
void mmuCominucation_Click(Core& core);

void frmCom_Load(Core& core);
// A port number picked in Combo_com: shows the device it stands for.
void Combo_com_Click(Core& core);
void Command_ok_Click(Core& core);
void Command_cancel_Click(Core& core);

// The device path in an entry of Combo_path: the entry up to its description.
QString PortPathOf(const QString& entry);

}  // namespace actions
