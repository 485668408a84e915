// boardsim: the ZT-KOR415 programmer board on a pseudo-terminal. See `boardsim --help`.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "boardsim/board.h"
#include "boardsim/board_server.h"
#include "boardsim/boardsim_options.h"
#include "boardsim/chip_files.h"
#include "boardsim/pseudo_terminal.h"

namespace {

using namespace boardsim;

// Ends a run that could not get going. Status 2 keeps this apart from the 0 or 1 that the server's
// run() returns.
int Fail(const QString& text) {
    std::fprintf(stderr, "boardsim: %s\n", qPrintable(text));
    return 2;
}

// Socket, chip contents and lock state as the switches ask.
bool SetUpChip(Board& board, const Options& options, QString& error) {
    // ParseOptions sets at most one of these two. With neither, the socket goes on following the
    // selected device.
    if (options.emptySocket) board.emptySocket();
    if (options.device) board.putChip(*options.device);
    if (!options.loadFolder.isEmpty()) {
        // Failure is read from the text alone, so `error` must come in empty; a successful
        // ParseOptions leaves it so.
        LoadChip(board, options.loadFolder, options.device, error);
        if (!error.isEmpty()) return false;
    }
    // Locking comes after loading, so that it acts on the chip as loaded.
    if (options.locked) {
        if (options.device) {
            board.chip(*options.device).protect();
        } else {
            for (const ChipKind& kind : kChipKinds) board.chip(kind.code).protect();
        }
    }
    return true;
}

bool MakeLink(const QString& link, const QString& target, QString& error) {
    const QFileInfo existing(link);
    // The link test has to come first: exists() follows a link and is false when its target is
    // gone, as with a link left from a terminal that has closed. Going by exists() alone, such a
    // link would stay and QFile::link() would fail on it.
    if (existing.isSymLink()) {
        QFile::remove(link);
    } else if (existing.exists()) {
        error = link + QStringLiteral(" exists and is not a symbolic link");
        return false;
    }
    if (QFile::link(target, link)) return true;
    error = link + QStringLiteral(": cannot make the link");
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    Options options;
    QString error;
    if (!ParseOptions(QCoreApplication::arguments(), options, error)) return Fail(error);

    Board board;
    board.setIdText(options.idText);
    board.setBaud(options.baud);
    board.faults = options.faults;
    if (!SetUpChip(board, options, error)) return Fail(error);

    PseudoTerminal terminal;
    if (!terminal.open(error)) return Fail(error);
    if (!options.link.isEmpty() && !MakeLink(options.link, terminal.path(), error))
        return Fail(error);
    BoardServer server(board, terminal, options);
    if (!server.start(error)) return Fail(error);

    std::printf("%s\n", qPrintable(terminal.path()));
    // Into a pipe, stdout is buffered in full, and run() blocks until the end: without the flush,
    // a program waiting for the path would not get it.
    std::fflush(stdout);
    const int status = server.run();
    if (!options.link.isEmpty()) QFile::remove(options.link);
    return status;
}
