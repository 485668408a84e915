#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace e2e {

// One end-to-end case: a virtual display of its own, the board simulator on a pseudo-terminal and a
// copy of the real program in a folder of its own (that folder is its program folder), with fresh
// settings and runtime folders. The program is driven only through the keyboard and the mouse.
class DesktopCase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts boardsim with the given switches and notes the pseudo-terminal it prints.
    void startBoard(const QStringList& arguments);
    // The settings file before the program starts; `[Ports] COM1` names the board's terminal.
    void writeSettings(const QByteArray& iniText);
    QString setting(const QString& section, const QString& key) const;
    void startProgram();
    // A second copy with the same folders; returns its process, already started.
    std::unique_ptr<QProcess> startSecondCopy();

    // Windows of the program, by a regular expression on their title.
    QString waitForWindow(const QString& titlePattern, int seconds = 20);
    QStringList windows(const QString& titlePattern);
    void focus(const QString& window);
    void keys(const QString& keySequence);
    void type(const QString& text);
    void click(const QString& window, int x, int y);
    // What the close box of a window manager sends.
    void closeWindow(const QString& window);

    // The trace log as text; `from` skips what was there before (a length of traceLog()).
    QString traceLog() const;
    bool waitForTrace(const QString& text, int seconds, qsizetype from = 0);
    bool waitUntil(const std::function<bool()>& condition, int seconds);
    void screenshot(const QString& name);

    QString file(const QString& name) const;  // a file in the program folder
    QString exampleFile(const QString& name) const;

    QTemporaryDir dir;
    QString programFolder;
    QString chipFolder;
    QString boardPort;
    QString display;
    QProcessEnvironment env;
    QProcess xvfb;
    QProcess board;
    QProcess program;

private:
    bool startDisplay(QString& why);
    QByteArray xdotool(const QStringList& arguments);
    void stop(QProcess& process);
};

}  // namespace e2e
