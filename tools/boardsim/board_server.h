#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "boardsim/board.h"
#include "boardsim/boardsim_options.h"
#include "boardsim/latency_probe.h"
#include "boardsim/pseudo_terminal.h"
#include "boardsim/socket_control.h"

namespace boardsim {

// Serves a Board on a pseudo-terminal: bytes the client writes go to the board with the time
// they were written (as far as the latency probe tells), and each reply byte is written when
// the board says it is due. Sleeps in ppoll between events, so an idle board costs no CPU.
class BoardServer {
public:
    BoardServer(Board& board, PseudoTerminal& terminal, const Options& options);

    // Opens the transcript; false with the reason.
    bool start(QString& error);
    // Runs until SIGTERM, SIGINT or SIGHUP; returns the process exit status. Call it after the
    // terminal's path has been printed: it reports changes of the socket on standard output.
    int run();

private:
    void noteCommand(const ReceivedCommand& command);
    bool readInput(double woke);
    void probeDuringWait(double wakeAt);
    void writeDueOutput();
    double deliveryTime() const;
    double writeLead() const;
    void saveWhatIsDue();
    bool saveChip();
    void lookAtSocket();

    Board& board_;
    PseudoTerminal& terminal_;
    const Options& options_;
    QFile transcript_;
    std::optional<SocketControl> socket_;
    double startTime_ = 0;
    LatencyProbe probe_;
    RecentMedian wakeLag_;    // how late timed wake-ups come
    double lineEmptyAt_ = 0;  // when a read last found no more input
    int probeChances_ = 0;    // waits long enough to take a probe in
    QByteArray unsent_;
    bool chipSaveDue_ = false;
    bool firmwareSaveDue_ = false;
};

// Monotonic seconds.
double MonotonicSeconds();

}  // namespace boardsim
