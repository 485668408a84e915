#pragma once

#include <QString>

#include "common/core.h"

namespace mireth::link {

inline const QString kSupportUrlKey = QStringLiteral("SupportURL");
// Used when [Settings] SupportURL is absent or not a web address. The domain is reserved for
// documentation (RFC 2606), so an unconfigured installation never sends users to a stranger's site.
inline const QString kDefaultSupportUrl = QStringLiteral("https://mireth.example.org/support");

// True for an absolute http or https address with a host.
bool IsWebAddress(const QString& address);
// The support web page address: [Settings] SupportURL when it is a web address, else the default.
// Only such addresses are ever shown or opened, never a local file or another scheme.
QString SupportUrl(const common::Core& core);

}  // namespace mireth::link
