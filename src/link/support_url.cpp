#include "link/support_url.h"

#include <QUrl>

#include "common/settings.h"

namespace mireth::link {

bool IsWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString SupportUrl(const common::Core& core) {
    const QString stored =
        common::ReadSetting(core, common::kSettingsSection, kSupportUrlKey, QString()).trimmed();
    return IsWebAddress(stored) ? stored : kDefaultSupportUrl;
}

}  // namespace mireth::link
