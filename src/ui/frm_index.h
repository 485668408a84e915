#pragma once

#include <QWidget>
#include <vector>

#include "ui/window_id.h"
#include "views/device_index.h"

namespace ui {

// The property that holds a socket marker's colour, which it paints with.
inline constexpr const char* kMarkerColorProperty = "mirethColor";

// The device index window: a picture of the programmer board with its sockets, the ISP connector
// and the jumpers, and the five socket markers DUT_08, DUT_20A, DUT_20, DUT_28 and DUT_40.
class frmIndex final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmIndex;

    frmIndex();

    // Colours the socket's marker dark red and every other grey; Socket::None marks none.
    void markSocket(views::Socket socket);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Marker {
        views::Socket socket;
        QWidget* widget;
    };
    std::vector<Marker> markers_;
};

}  // namespace ui
