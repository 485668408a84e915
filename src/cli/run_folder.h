#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "common/outcome.h"

namespace cli {

// The folder of one port in the per-user data folder: the program folder of every run on that
// port (trace log, dumps, verify report, update log) and the settings the run works with. Its
// lock keeps a second mireth-cli off the same port while one runs.
class RunFolder {
public:
    // Creates the folder and takes its lock: Ok; SaveFailed, naming the folder and the system's
    // reason, when nothing can be written there; PortUnusable when another run holds the lock.
    common::Outcome take(const QString& portFolderName);
    // Ends in one separator.
    const QString& path() const { return path_; }
    // The run's own settings file, so that a run never changes Mireth's settings and runs on
    // other ports do not share one file.
    QString settingsFile() const;

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace cli
