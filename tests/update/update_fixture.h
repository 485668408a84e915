#pragma once

#include <QStringList>

#include "scripted_port.h"
#include "support/core_fixture.h"
#include "support/test_values.h"

// The update dialog on the fake view, its port MSComm100 on `line`, and the main window's port
// Com open on COM3 on `comLine`.
class UpdateFixture : public CoreFixture {
protected:
    void SetUp() override;

    void openDialog();
    // An update file in the test folder.
    QString writeFile(const QString& name, const QStringList& lines);
    // Chooses `path` through CmdOpen and starts the update with port 1 selected.
    void runUpdate(const QString& path);
    // The loader answers every word packet with the sum of its bytes.
    void echoEveryPacket();

    // Word packets written, without the end packet.
    std::vector<QByteArray> packets() const;
    QString status() const { return views.update.status; }
    // The instructions or the failure report.
    QString label3() const { return views.update.note; }

    ScriptedLine line;
    ScriptedLine comLine;
};
