#pragma once

#include <QStringList>
#include <memory>

#include "scripted_port.h"
#include "support/core_fixture.h"
#include "support/test_values.h"

// A core fixture whose main-window port is an open ScriptedPort.
class LinkFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        installPort();
    }

    // A fresh port as Com, open unless told otherwise; the old one is dropped.
    ScriptedPort& installPort(bool open = true) {
        auto made = std::make_unique<ScriptedPort>(clock);
        if (open) made->open();
        port_ = made.get();
        core.session.Com = std::move(made);
        return *port_;
    }
    ScriptedPort& port() { return *port_; }

    // The traced texts, without their date and time, in order.
    QStringList traced() const {
        QStringList texts;
        for (const QString& line : traceText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << line.section(u'\t', 0, 0);
        return texts;
    }

    // Answers `reply` `delay` seconds after the `writeCount`-th write of the port.
    void answerAfterWrite(int writeCount, const QByteArray& reply, double delay = 0) {
        port().onWrite = [this, writeCount, reply, delay](const QByteArray&) {
            if (static_cast<int>(port().writes().size()) == writeCount)
                port().deliver(reply, delay);
        };
    }

private:
    ScriptedPort* port_ = nullptr;
};
