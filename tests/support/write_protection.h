#pragma once

#include <QString>

// Makes `file` unwritable even for the superuser (immutable attribute) while it lives.
class WriteProtection {
public:
    explicit WriteProtection(QString file);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    bool active() const;

private:
    QString file_;
    bool immutable_ = false;
};
