#pragma once

#include <QString>

namespace e2e {

// A pseudo-terminal with nothing behind it: a port on which no board answers.
class SilentTerminal {
public:
    SilentTerminal();
    ~SilentTerminal();
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;

    bool isOpen() const { return master_ >= 0; }
    QString path() const { return path_; }

private:
    int master_ = -1;
    QString path_;
};

}  // namespace e2e
