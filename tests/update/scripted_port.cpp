/*
 * Carries out the scripted port's opening, writing and reading on the shared line, where an answer
 * is queued during the write that caused it.
 */
#include "scripted_port.h"

QByteArray ScriptedLine::written() const {
    QByteArray all;
    for (const QByteArray& w : writes) all += w;
    return all;
}

bool ScriptedPort::open() {
    if (line_.openFails) return false;
    line_.open = true;
    ++line_.opens;
    return true;
}

void ScriptedPort::write(const QByteArray& bytes) {
    line_.writes.push_back(bytes);
    // Appended, so replies not yet read stay in front.
    if (line_.answer) line_.waiting += line_.answer(bytes);
}

QByteArray ScriptedPort::readAll() {
    QByteArray all = line_.waiting;
    line_.waiting.clear();
    return all;
}
