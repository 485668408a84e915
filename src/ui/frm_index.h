#pragma once

#include <QWidget>

// The device index window: a picture of the programmer board with its sockets, the ISP connector
// and the jumpers, and the five socket markers DUT_08, DUT_20A, DUT_20, DUT_28 and DUT_40 whose
// colours the core sets (ui/device_index).
class frmIndex final : public QWidget {
    Q_OBJECT
public:
    frmIndex();

protected:
    void paintEvent(QPaintEvent* event) override;
};
