#pragma once

#include <QString>
#include <cstdio>

// How wide texts are on a terminal, and how wide the terminal is.
namespace cli {

// The columns of the terminal `stream` writes to: its window's width, else $COLUMNS, else 80.
int TerminalColumns(std::FILE* stream);
// The columns `text` takes: two for a full-width or CJK character, one for any other.
int DisplayWidth(const QString& text);
// `text` cut to at most `columns` columns, ending in "..." when it was cut.
QString FittedText(const QString& text, int columns);

}  // namespace cli
