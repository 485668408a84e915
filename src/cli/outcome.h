#pragma once

#include <QString>

#include "cli/exit_code.h"

namespace cli {

// What a run on the board came to, as the program's state and views tell it afterwards.
struct BoardFacts {
    bool connected = false;     // every connection start of the run ended with the device taken
    bool identified = false;    // the board gave its identification text
    QString portError;          // why the port would not open; empty when it opened
    bool chipRejected = false;  // the signature check refused the chip and said why
    bool failed = false;        // a command failed or the chip check stopped the operation
    bool differences = false;   // the verify report was shown: something differs
    bool interrupted = false;   // Ctrl+C asked the operation to stop
};

// The exit code, first rule that applies: interrupted 130; not connected 3 when the port did not
// open or no board answered (1 when a board answered and refused: old firmware, device not
// taken); chip rejected 4; failed 1; differences 1; else 0.
ExitCode JudgeBoardRun(const BoardFacts& facts);

// What a firmware update came to.
struct UpdateFacts {
    bool versionRead = false;  // the board answered the version query
    bool complete = false;     // the whole file went to the loader and the end packet followed
    QString portError;         // why the port would not open; empty when it opened
    bool interrupted = false;
};

// Interrupted 130; no version read 3 (nothing else was sent); complete 0; else 1.
ExitCode JudgeUpdateRun(const UpdateFacts& facts);

}  // namespace cli
