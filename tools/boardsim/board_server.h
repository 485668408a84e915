#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "boardsim/board.h"
#include "boardsim/boardsim_options.h"
#include "boardsim/pseudo_terminal.h"

namespace boardsim {

// Serves a Board on a pseudo-terminal: bytes the client writes go to the board with the time
// they were read, and each reply byte is written when the board says it is due. Sleeps in
// ppoll between events, so an idle board costs no CPU.
class BoardServer {
public:
    BoardServer(Board& board, PseudoTerminal& terminal, const Options& options);

    // Opens the transcript; false with the reason.
    bool start(QString& error);
    // Runs until SIGTERM, SIGINT or SIGHUP; returns the process exit status.
    int run();

private:
    void noteCommand(const ReceivedCommand& command);
    bool readInput();
    void writeDueOutput();
    void saveWhatIsDue();
    bool saveChip();

    Board& board_;
    PseudoTerminal& terminal_;
    const Options& options_;
    QFile transcript_;
    double startTime_ = 0;
    QByteArray unsent_;
    bool chipSaveDue_ = false;
    bool firmwareSaveDue_ = false;
};

// Monotonic seconds.
double MonotonicSeconds();

}  // namespace boardsim
