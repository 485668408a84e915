#pragma once

#include <QString>

#include "common/core.h"
#include "views/status_bar.h"

namespace app {

inline const QString kTraceFileName = QStringLiteral("_debug_avr.txt");
// The start of a failed command's trace text, in the language of the run.
QString CommFailurePrefix();

// Shows `text` in status panel `panel` and appends it to the trace log.
void TraceLine(Core& core, views::Panel panel, const QString& text);
// Shows `text` in status panel `panel` without tracing it.
void ShowInPanel(Core& core, views::Panel panel, const QString& text);
// Appends `text`, a TAB, the date and time and CR LF to the trace log. A log that cannot be
// written changes nothing else.
void AppendTrace(Core& core, const QString& text);
// An empty line, then ">>>>> START <<<<<" with the date and time.
void TraceStartMarker(Core& core);
// Deletes the trace log of an earlier run; failures are ignored.
void DeleteTraceLog(Core& core);
QString TraceFilePath(const Core& core);

}  // namespace app
