#pragma once

#include <QString>

namespace boardsim {

// The board's end of a pseudo-terminal in raw mode. It keeps the other end open as well, so
// that a client closing the terminal does not hang up the line (reads would fail with EIO) and
// the terminal keeps its raw settings for the next client.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    // False with the system's reason in `error`.
    bool open(QString& error);
    int fd() const { return master_; }
    // The client's end, as this side holds it open.
    int otherEnd() const { return slave_; }
    // The path a client opens, e.g. /dev/pts/3.
    const QString& path() const { return path_; }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

}  // namespace boardsim
