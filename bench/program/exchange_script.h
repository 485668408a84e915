#pragma once

// A client's conversation with the board as steps, recorded from Mireth's own run, so that
// other clients can hold the same conversation with the same board. Plain C++: the clients
// that replay it use no Mireth code.

#include <string>
#include <vector>

namespace bench {

struct Step {
    enum class Kind {
        Open,     // open the port, 57600 8N1, no flow control
        Close,    // close it
        Discard,  // discard what was received: the start of an exchange
        Write,    // write `bytes` at once
        Read,     // wait for `count` bytes (at most kReadTimeLimitMs), then read all waiting
        Sleep,    // block the thread for `seconds`
        Pause,    // wait `seconds` without blocking (in the event loop where there is one)
    };
    Kind kind;
    std::string bytes = {};
    int count = 0;
    double seconds = 0;
};

using Script = std::vector<Step>;

// A reply the board has not sent by then means the replay went wrong.
inline constexpr int kReadTimeLimitMs = 5000;

// The sleeps and pauses the script prescribes.
inline double PrescribedSeconds(const Script& script) {
    double sum = 0;
    for (const Step& step : script)
        if (step.kind == Step::Kind::Sleep || step.kind == Step::Kind::Pause) sum += step.seconds;
    return sum;
}

// What a replay counted.
struct ReplayCounts {
    bool ok = false;
    long long bytes = 0;      // written, read and discarded
    long long exchanges = 0;  // discards
};

}  // namespace bench
