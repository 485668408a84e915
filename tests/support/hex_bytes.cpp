#include "support/hex_bytes.h"

#include <QFile>

QByteArray HexBytes(const QString& path, int size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray memory(size, char(0xFF));
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty()) continue;
        if (!line.startsWith(':')) return {};
        const QByteArray record = QByteArray::fromHex(line.mid(1));
        if (record.size() < 5) return {};
        const int count = quint8(record[0]);
        const int address = quint8(record[1]) << 8 | quint8(record[2]);
        if (record[3] != 0) continue;
        if (record.size() < 5 + count || address + count > size) return {};
        memory.replace(address, count, record.mid(4, count));
    }
    return memory;
}
