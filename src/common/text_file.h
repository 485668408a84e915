#pragma once

#include <QString>

// Text files the program keeps: written in the system encoding (UTF-8 on Linux, CP932 on a
// Japanese Windows), lines ended by CR LF as the caller writes them.
namespace app {

// The line end of every text the program writes and shows.
inline const QString kCrLf = QStringLiteral("\r\n");

QByteArray EncodeSystemText(const QString& text);
// Appends to `path`; returns false when the file cannot be written.
bool AppendSystemText(const QString& path, const QString& text);
// Replaces `path` atomically: a failed save leaves the old file as it was.
bool SaveSystemText(const QString& path, const QString& text);

}  // namespace app
