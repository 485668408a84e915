#pragma once

#include <QFile>
#include <memory>

#include "common/settings.h"
#include "support/core_fixture.h"
#include "ui_core/fake_port.h"

// The core fixture with a fake port as the main window's port and helpers for the settings.
class WindowsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto fake = std::make_unique<FakePort>(clock);
        port = fake.get();
        core.session.Com = std::move(fake);
    }

    QString setting(const char* key) {
        return common::ReadSetting(core, common::kSettingsSection, QString::fromLatin1(key),
                                   QStringLiteral("<absent>"));
    }
    void store(const char* key, const QString& value) {
        common::WriteSetting(core, common::kSettingsSection, QString::fromLatin1(key), value);
    }
    void touch(const QString& name) {
        QFile file(folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    FakePort* port = nullptr;
};
