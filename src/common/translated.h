#pragma once

#include <QCoreApplication>
#include <QString>

namespace common {

// `source`, a text marked with QT_TRANSLATE_NOOP(context, ...) where it is defined (a constant
// that stays the source text, for the files and comparisons that need it), in the language of
// the run.
inline QString Translated(const char* context, const QString& source) {
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

}  // namespace common
