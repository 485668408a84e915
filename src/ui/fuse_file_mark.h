#pragma once

#include <QString>

#include "ui/frm_main.h"

namespace ui {

// The lock/fuse panel's mark on lists that show a program file's values, not yet written: the
// frames Frame2 (Fuse) and Frame3 (Lock) name the file. An empty name takes the mark away.
void MarkFileValues(const FusePanelControls& panel, const QString& fileName);

// The titles the frames have without a mark.
inline const QString kFuseFrameTitle = QStringLiteral("Fuse");
inline const QString kLockFrameTitle = QStringLiteral("Lock");

}  // namespace ui
