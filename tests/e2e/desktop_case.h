#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "program_texts.h"
#include "support/example_files.h"
#include "support/saved_chip.h"
#include "support/test_values.h"

namespace e2e {

// Window titles as xdotool patterns.
inline const QString kMainWindow = QStringLiteral("^Mireth Version");
inline const QString kIndexWindow = QStringLiteral("^デバイスインデックス$");
inline const QString kOpenDialog = QStringLiteral("コードファイル ＆ データファイルを開く");

// One end-to-end case: a virtual display of its own, the board simulator on a pseudo-terminal and a
// copy of the real program in a folder of its own (that folder is its program folder), with fresh
// settings and runtime folders. The program is driven only through the keyboard and the mouse.
class DesktopCase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts boardsim with the given switches and notes the pseudo-terminal it prints.
    void startBoard(const QStringList& arguments);
    // boardsim with that chip in the socket, kept in chipFolder (loaded from it at the start when
    // it holds one, saved there on every leave-programming-mode command).
    void startBoardWithChip(const QString& device, const QStringList& more = {});
    // The settings file before the program starts; `[Ports] COM1` names the board's terminal.
    void writeSettings(const QByteArray& iniText);
    // Settings of a program that has met the board before: COM1 chosen, the given device entry
    // selected, the device index window beside the main window instead of over it.
    void writeBoardSettings(int deviceIndex);
    QString setting(const QString& section, const QString& key) const;
    void startProgram();
    // Starts the program and waits for the end of its start-up (the device index window, titled
    // `indexWindow`, is its last step, and takes the focus); returns the main window, focused.
    QString startToIdle(const QString& indexWindow = kIndexWindow);
    // A second copy with the same folders; returns its process, already started.
    std::unique_ptr<QProcess> startSecondCopy();

    // Windows of the program, by a regular expression on their title.
    QString waitForWindow(const QString& titlePattern, int seconds = 20);
    QStringList windows(const QString& titlePattern);
    // Every shown window of the running program, popups and menus included.
    QStringList programWindows();
    void focus(const QString& window);
    // Keys as xdotool names them, several separated by spaces ("alt+t Return").
    void keys(const QString& keySequence);
    void type(const QString& text);
    void click(const QString& window, int x, int y);
    // What the close box of a window manager sends.
    void closeWindow(const QString& window);

    // The chip as boardsim last saved it, for a device of the given sizes.
    SavedChip savedChip(int flashBytes, int eepromBytes) const;

    // The trace log as text; `from` skips what was there before (a length of traceLog()).
    QString traceLog() const;
    bool waitForTrace(const QString& text, int seconds, qsizetype from = 0);
    bool waitUntil(const std::function<bool()>& condition, int seconds);
    // The whole display, or one window.
    void screenshot(const QString& name, const QString& window = {});

    // The main window, focused.
    QString mainWindow();
    // Sends keys to the main window and waits for a text the command traces.
    bool command(const QString& keySequence, const QString& traceText, int seconds);
    // Opens a code file and the data file beside it through Ctrl+O and the file dialog, titled
    // `dialogTitle`; waits for `opened` in the trace log.
    bool openPair(const QString& codeFile, const QString& dialogTitle = kOpenDialog,
                  const QString& opened = kOpened);

    QString file(const QString& name) const;  // a file in the program folder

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
