#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document frame with the right-hand panel Picture1 (command bar,
// device selection, lock and fuse panel, buffer editing) and the status bar sbStatusBar.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    frmMain();

    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* panel() const { return panel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildDeviceFrame();
    void buildStatusBar();

    QMdiArea* mdi_ = nullptr;
    QWidget* panel_ = nullptr;
};
