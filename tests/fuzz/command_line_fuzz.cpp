// libFuzzer target: mireth-cli's command line. The input is the arguments after the program's
// name, separated by NUL bytes. A line is run, helped or refused, and a refusal says why.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "cli/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments{QStringLiteral("mireth-cli")};
    for (const QByteArray& argument : bytes.split('\0')) arguments << QString::fromUtf8(argument);
    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(arguments);
    if (parsed.kind != cli::ParsedCommandLine::Kind::Run && parsed.text.isEmpty()) std::abort();
    return 0;
}
