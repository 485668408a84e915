#pragma once

#include <QString>

// Text files the program keeps: written in the system encoding (UTF-8 on Linux, CP932 on a
// Japanese Windows), lines ended by CR LF as the caller writes them.
namespace common {

// The line end of every text the program writes and shows.
inline const QString kCrLf = QStringLiteral("\r\n");

// How a write ended: true when every byte went out; else the system's reason.
struct WriteResult {
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

QByteArray EncodeSystemText(const QString& text);
// Neither ever writes onto a folder, FIFO or device.
// Appends to `path`; fails when the file cannot be opened or any byte cannot be written.
WriteResult AppendSystemText(const QString& path, const QString& text);
// Replaces `path` atomically: when any write or the commit fails, the old file stays as it was.
WriteResult SaveSystemText(const QString& path, const QString& text);

}  // namespace common
