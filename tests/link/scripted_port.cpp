#include "scripted_port.h"

#include <algorithm>
#include <utility>

QByteArray ScriptedPort::wire() const {
    QByteArray all;
    for (const Write& w : writes_) all += w.bytes;
    return all;
}

bool ScriptedPort::open() {
    if (failOpen) return false;
    open_ = true;
    ++opens_;
    return true;
}

void ScriptedPort::takeArrivals() {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
    while (!pending_.empty() && pending_.front().at <= clock_.now()) {
        input_ += pending_.front().bytes;
        pending_.erase(pending_.begin());
    }
}

int ScriptedPort::bytesWaiting() {
    takeArrivals();
    return static_cast<int>(input_.size());
}

void ScriptedPort::discardInput() {
    takeArrivals();
    input_.clear();
    ++discards_;
}

void ScriptedPort::write(const QByteArray& bytes) {
    if (!open_) return;
    writes_.push_back({bytes, clock_.now()});
    if (onWrite) onWrite(bytes);
}

QByteArray ScriptedPort::readAll() {
    takeArrivals();
    return std::exchange(input_, QByteArray());
}

void ScriptedPort::waitForData(double deadline) {
    if (broken_ || !open_) return;
    takeArrivals();  // leaves the pending arrivals in time order
    if (!pending_.empty() && pending_.front().at <= deadline) {
        clock_.advanceTo(pending_.front().at);
        clock_.yieldOnce();
        takeArrivals();
        return;
    }
    clock_.waitUntil(deadline);
}
