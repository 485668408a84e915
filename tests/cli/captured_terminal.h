/*
 * Gives a test a cli::Terminal that writes to two temporary files, and returns the text of either
 * file on request.
 */
#pragma once

#include <QString>
#include <cstdio>
#include <memory>

#include "cli/terminal.h"

// A Terminal whose stdout and stderr are files the test reads back; the progress bar only when
// asked for.
class CapturedTerminal {
public:
    explicit CapturedTerminal(bool quiet = false, bool json = false, bool bar = false)
        : out_(std::tmpfile(), &std::fclose),
          err_(std::tmpfile(), &std::fclose),
          terminal(quiet, json, out_.get(), err_.get(), bar) {}

    QString out() const { return Read(out_.get()); }
    QString err() const { return Read(err_.get()); }

private:
    static QString Read(std::FILE* file) {
        // Flushing first makes ftell count buffered text. The size is right only while the
        // position is at the end of the file.
        std::fflush(file);
        const long size = std::ftell(file);
        QByteArray bytes(size, '\0');
        std::rewind(file);
        const std::size_t read = std::fread(bytes.data(), 1, static_cast<std::size_t>(size), file);
        // Back to the end, so later output is appended and the next call again returns the whole
        // text.
        std::fseek(file, 0, SEEK_END);
        return QString::fromUtf8(bytes.left(static_cast<qsizetype>(read)));
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> err_;

public:
    // Declared after the two files because it is built from their pointers and must be destroyed
    // before they close.
    cli::Terminal terminal;
};
