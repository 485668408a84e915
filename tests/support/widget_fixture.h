#pragma once

// Header only: mireth_testsupport links Qt Core alone, and only window tests include this.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "actions/core.h"
#include "common/real_clock.h"
#include "ui/qt_views.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

// The program's real windows on a WindowRegistry with a fresh core, a temporary program
// folder and settings file, and the main window shown unless the test asks otherwise.
template <typename ClockType = common::RealClock>
class WidgetFixture : public ::testing::Test {
protected:
    enum class MainWindow { Shown, NotShown };

    // `unloadedAfterTest` are unloaded in this order when each test ends (the main window last).
    explicit WidgetFixture(std::vector<ui::WindowId> unloadedAfterTest,
                           MainWindow mainWindow = MainWindow::Shown)
        : unloadedAfterTest_(std::move(unloadedAfterTest)), mainWindow_(mainWindow) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ui::RegisterWindows(windows, core);
        core.services.views = views.bundle();
        core.services.clock = &clock;
        core.services.ProgramFolder = dir.path() + u'/';
        core.services.SettingsFile = dir.filePath(QStringLiteral("MirethV6.ini"));
        if (mainWindow_ == MainWindow::Shown) windows.show(ui::WindowId::frmMain);
    }
    void TearDown() override {
        for (const ui::WindowId window : unloadedAfterTest_) windows.unload(window);
        QApplication::processEvents();
        update::ClosePorts(core);
    }

    // The control of that object name inside the loaded window, or nullptr.
    template <typename T>
    T* windowChild(ui::WindowId window, const char* name) const {
        QWidget* w = windows.window(window);
        return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    QTemporaryDir dir;
    ClockType clock;
    actions::Core core;
    ui::WindowRegistry windows;
    ui::QtViews views{windows, clock};

private:
    std::vector<ui::WindowId> unloadedAfterTest_;
    MainWindow mainWindow_;
};
