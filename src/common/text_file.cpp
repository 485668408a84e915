#include "common/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

namespace app {

QByteArray EncodeSystemText(const QString& text) {
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

bool AppendSystemText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray bytes = EncodeSystemText(text);
    return file.write(bytes) == bytes.size();
}

bool SaveSystemText(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(EncodeSystemText(text));
    return file.commit();
}

}  // namespace app
