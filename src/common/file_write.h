#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace common {

// Every byte out, flushed, or false: a full disk takes part of the bytes and refuses the rest,
// and it is the write of the rest that gives the system's reason.
bool WriteAll(QFileDevice& file, QByteArrayView bytes);
// What the system said of the file's last failure.
QString ReasonOf(const QFileDevice& file);

}  // namespace common
