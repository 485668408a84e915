#include "boardsim/chip_kinds.h"

#include <QString>
#include <algorithm>

namespace boardsim {

bool ParseByte(QStringView text, std::uint8_t& value) {
    bool ok = false;
    const uint v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                       ? text.mid(2).toUInt(&ok, 16)
                       : text.toUInt(&ok, 10);
    if (ok && v <= 0xFF) value = static_cast<std::uint8_t>(v);
    return ok && v <= 0xFF;
}

const ChipKind* FindChipKind(std::uint8_t code) {
    const auto* it = std::find_if(kChipKinds.begin(), kChipKinds.end(),
                                  [code](const ChipKind& k) { return k.code == code; });
    return it == kChipKinds.end() ? nullptr : &*it;
}

const ChipKind* FindChipKind(QStringView nameOrCode) {
    const QString text = nameOrCode.trimmed().toString();
    for (const ChipKind& kind : kChipKinds) {
        const QString name = QString::fromLatin1(kind.name);
        if (text.compare(name, Qt::CaseInsensitive) == 0) return &kind;
        if (name.endsWith(u'L') && text.compare(name.chopped(1), Qt::CaseInsensitive) == 0)
            return &kind;
    }
    std::uint8_t code = 0;
    return ParseByte(text, code) ? FindChipKind(code) : nullptr;
}

}  // namespace boardsim
