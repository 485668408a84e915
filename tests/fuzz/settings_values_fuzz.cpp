// libFuzzer target: the settings file as a user may have edited it. The input is the whole INI
// file; every value the program reads is read from it as the program reads it. A number read is
// always finite, a port always has a device name, and the file, in a folder that takes files,
// always takes a new value.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/settings.h"
#include "link/core.h"
#include "link/port_names.h"

namespace {

// Every key the program reads, by section.
const struct {
    const QString& section;
    const char* key;
} kKeys[] = {
    {common::kSettingsSection, "ComNox"},     {common::kSettingsSection, "device"},
    {common::kSettingsSection, "SupportURL"}, {common::kSettingsSection, "Index_Com_Flag"},
    {common::kSettingsSection, "IndLeft"},    {common::kSettingsSection, "IndTop"},
    {common::kSettingsSection, "OPEN_DIR"},   {common::kSettingsSection, "MainLeft"},
    {common::kUpdateSection, "Com"},          {common::kUpdateSection, "OPEN_DIR0"},
    {common::kUpdateSection, "Speed"},        {common::kPortsSection, "COM1"},
};

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    mireth::link::Core core;
    core.services.SettingsFile = folder.filePath(QStringLiteral("MirethV6.ini"));
    {
        QFile file(core.services.SettingsFile);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    for (const auto& k : kKeys) {
        const QString key = QString::fromLatin1(k.key);
        common::ReadSetting(core, k.section, key, QString());
        Check(std::isfinite(common::ReadNumberSetting(core, k.section, key, 0)));
    }
    for (int number = mireth::link::kFirstPortNumber; number <= mireth::link::kLastPortNumber;
         ++number)
        Check(!mireth::link::PortDeviceName(core, number).isEmpty());
    Check(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                               QStringLiteral("7"))
              .isEmpty());
    Check(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), QString()) ==
          QStringLiteral("7"));
    return 0;
}
