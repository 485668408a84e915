#include "cli/fuse_choices.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "cli/fuse_fields.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "devices/reset_pin_warning.h"

namespace cli {

namespace {

using devices::FuseLayout;
using devices::WrittenBytes;
using views::PanelList;

QString Option(PanelList list) {
    return QStringLiteral("--") + QString::fromLatin1(FieldOf(list).option);
}

QString Hex(unsigned byte) {
    return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

bool Carries(const FuseLayout* layout, PanelList list) {
    if (!layout) return false;
    return std::any_of(layout->fields.begin(), layout->fields.end(),
                       [list](const auto& field) { return field.width > 0 && field.list == list; });
}

struct GivenByte {
    const char* option;
    const FuseLayout* layout;
    std::uint8_t value;
};

// The fuse bytes the command line gives, each with the layout it sets.
std::vector<GivenByte> GivenBytes(const Options& options, const WrittenBytes& bytes) {
    std::vector<GivenByte> given;
    if (options.fuseByte) given.push_back({"--fuse-byte", bytes.fuse, *options.fuseByte});
    if (options.fuseHighByte)
        given.push_back({"--fuse-high-byte", bytes.fuseHigh, *options.fuseHighByte});
    return given;
}

// The index of `text` among the list's items, in any letter case.
std::optional<int> ItemIndex(const devices::ListChoice& list, const QString& text) {
    for (int i = 0; i < list.items.size(); ++i)
        if (list.items[i].compare(text.trimmed(), Qt::CaseInsensitive) == 0) return i;
    return std::nullopt;
}

class Picker {
public:
    Picker(actions::Core& core, const Options& options, const devices::DeviceEntry& entry)
        : core_(core),
          options_(options),
          entry_(entry),
          bytes_(devices::WrittenBytesOf(entry.family)),
          name_(devices::ListText(entry)) {}

    QString pick() {
        if (QString why = checkBytesApply(); !why.isEmpty()) return why;
        if (QString why = checkChoices(); !why.isEmpty()) return why;
        if (QString why = checkNothingLeft(); !why.isEmpty()) return why;
        if (QString why = pickBytes(); !why.isEmpty()) return why;
        for (const auto& [list, index] : itemPicks_)
            devices::SelectPanelListIndex(core_, list, index);
        return checkResetPin();
    }

private:
    QString checkBytesApply() const {
        if (options_.fuseByte && !bytes_.fuse)
            return name_ + QStringLiteral(" writes no fuse byte");
        if (options_.fuseHighByte && !bytes_.fuseHigh)
            return name_ + QStringLiteral(" writes no high fuse byte");
        return {};
    }

    bool byteCarries(PanelList list) const {
        if (list == PanelList::Lock) return options_.lockByte.has_value();
        return (options_.fuseByte && Carries(bytes_.fuse, list)) ||
               (options_.fuseHighByte && Carries(bytes_.fuseHigh, list));
    }

    QString checkChoices() {
        const std::vector<PanelList> written = WrittenLists(entry_);
        for (const FieldChoice& choice : options_.fieldChoices) {
            if (std::find(written.begin(), written.end(), choice.list) == written.end())
                return Option(choice.list) + QStringLiteral(": ") + name_ +
                       QStringLiteral(" has no ") + QString::fromLatin1(FieldOf(choice.list).label);
            if (byteCarries(choice.list))
                return Option(choice.list) + QStringLiteral(" and the byte that carries ") +
                       QString::fromLatin1(FieldOf(choice.list).label) +
                       QStringLiteral(" both choose it");
            const devices::ListChoice& list = devices::ChoiceOf(core_.selection, choice.list);
            const std::optional<int> index = ItemIndex(list, choice.text);
            if (!index)
                return Option(choice.list) + u' ' + choice.text + QStringLiteral(": ") + name_ +
                       QStringLiteral(" offers ") + list.items.join(QStringLiteral(", "));
            itemPicks_.emplace_back(choice.list, *index);
        }
        return {};
    }

    QString checkNothingLeft() const {
        QStringList missing;
        for (const PanelList list : WrittenLists(entry_)) {
            const bool chosen =
                byteCarries(list) ||
                std::any_of(itemPicks_.begin(), itemPicks_.end(),
                            [list](const auto& pick) { return pick.first == list; });
            if (!chosen) missing << Option(list);
        }
        if (missing.isEmpty()) return {};
        return name_ + QStringLiteral(" writes every one of its lock and fuse fields; choose ") +
               missing.join(QStringLiteral(", ")) +
               QStringLiteral(" too (or give the byte that carries them)");
    }

    // Each byte is taken apart as a read would be; a byte the write would send otherwise (its
    // fixed bits differ) is refused.
    QString pickBytes() {
        for (const GivenByte& given : GivenBytes(options_, bytes_)) {
            devices::DecodeFuseByte(core_, *given.layout, given.value);
            const std::uint8_t written = devices::ComposeFuseByte(core_.selection, *given.layout);
            if (written != given.value)
                return QStringLiteral(
                           "%1 %2: %3 fixes some of its bits, so it would be written "
                           "as %4")
                    .arg(QString::fromLatin1(given.option), Hex(given.value), name_, Hex(written));
        }
        if (!options_.lockByte) return {};
        const devices::LockBytes& lock = *bytes_.lock;
        const auto it = std::find(lock.begin(), lock.end(), *options_.lockByte);
        if (it == lock.end()) {
            QStringList taken;
            for (const std::uint8_t byte : lock) taken << Hex(byte);
            return QStringLiteral("--lock-byte %1: %2 takes ").arg(Hex(*options_.lockByte), name_) +
                   taken.join(QStringLiteral(", "));
        }
        devices::SelectPanelListIndex(core_, PanelList::Lock, static_cast<int>(it - lock.begin()));
        return {};
    }

    QString checkResetPin() const {
        return ResetPinRefusal(entry_, core_.selection, options_.allowResetDisable);
    }

    actions::Core& core_;
    const Options& options_;
    const devices::DeviceEntry& entry_;
    WrittenBytes bytes_;
    QString name_;
    std::vector<std::pair<PanelList, int>> itemPicks_;
};

}  // namespace

// The program only warns before such a write; here nobody reads the warning in time.
QString ResetPinRefusal(const devices::DeviceEntry& entry, const devices::Selection& selection,
                        bool allowed) {
    const bool resetDisabled = devices::ChoiceOf(selection, PanelList::Rstdisbl).index == 0;
    if (!entry.resetPinWarning || !resetDisabled || allowed) return {};
    return devices::ChosenItem(selection, PanelList::Rstdisbl) +
           QStringLiteral(
               " shuts this programmer out of the chip for good; give "
               "--allow-reset-disable to write it all the same");
}

std::vector<PanelList> WrittenLists(const devices::DeviceEntry& entry) {
    const WrittenBytes bytes = devices::WrittenBytesOf(entry.family);
    std::vector<PanelList> lists;
    for (const FuseLayout* layout : {bytes.fuse, bytes.fuseHigh}) {
        if (!layout) continue;
        for (const devices::BitField& field : layout->fields)
            if (field.width > 0) lists.push_back(field.list);
    }
    if (bytes.lock) lists.push_back(PanelList::Lock);
    return lists;
}

QString FuseWriteOptions(actions::Core& core, const devices::DeviceEntry& entry) {
    const WrittenBytes bytes = devices::WrittenBytesOf(entry.family);
    QStringList options;
    if (bytes.fuse)
        options << QStringLiteral("--fuse-byte ") +
                       Hex(devices::ComposeFuseByte(core.selection, *bytes.fuse));
    if (bytes.fuseHigh)
        options << QStringLiteral("--fuse-high-byte ") +
                       Hex(devices::ComposeFuseByte(core.selection, *bytes.fuseHigh));
    if (bytes.lock)
        options << QStringLiteral("--lock-byte ") +
                       Hex(devices::ComposeLockByte(core.selection, *bytes.lock));
    return options.join(u' ');
}

QString PickFuseChoices(actions::Core& core, const Options& options,
                        const devices::DeviceEntry& entry) {
    return Picker(core, options, entry).pick();
}

}  // namespace cli
