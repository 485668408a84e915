#pragma once

#include <QString>

#include "common/core.h"
#include "views/status_bar.h"

namespace common {

inline const QString kTraceFileName = QStringLiteral("_debug_avr.txt");
// The start of a failed command's trace text, in the language of the run.
QString CommFailurePrefix();

// Shows `text` in status panel `panel` and appends it to the trace log.
void TraceLine(Core& core, views::Panel panel, const QString& text);
// Shows `text` in status panel `panel` without tracing it.
void ShowInPanel(Core& core, views::Panel panel, const QString& text);
// Appends `text`, a TAB, the date and time and CR LF to the trace log. The first write that
// fails is said in status panel 1 with the system's reason; nothing else changes.
void AppendTrace(Core& core, const QString& text);
// "<path> を書き込めませんでした : <reason>": a file the program keeps could not be written.
QString CannotWriteText(const QString& path, const QString& reason);
// An empty line, then ">>>>> START <<<<<" with the date and time.
void TraceStartMarker(Core& core);
// Deletes the trace log of an earlier run; failures are ignored. A folder, FIFO or device at
// its path stays.
void DeleteTraceLog(const Core& core);
// True for an empty regular file and for one whose start holds a line stamped as AppendTrace
// stamps it.
bool IsTraceLog(const QString& path);
QString TraceFilePath(const Core& core);

}  // namespace common
