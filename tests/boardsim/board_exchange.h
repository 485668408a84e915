#pragma once

#include <QByteArray>
#include <initializer_list>

#include "boardsim/board.h"

// Small helpers for driving a Board directly.
namespace boardtest {

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// Feeds `bytes` at time `at` and returns everything the board answers, however late.
inline QByteArray Exchange(boardsim::Board& board, const QByteArray& bytes, double at = 0) {
    board.feed(bytes, at);
    return board.takeOutput(1e9);
}

// AVR mode, the device selected and programming mode entered.
inline void StartProgramming(boardsim::Board& board, int code) {
    Exchange(board, Bytes({'A', 'T', code, 0x00, 'P'}));
}

}  // namespace boardtest
