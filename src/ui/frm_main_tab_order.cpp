#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

namespace {

using views::PanelList;

// The lock/fuse lists column by column, then the lock list.
constexpr PanelList kListTabOrder[] = {
    PanelList::Sut,      PanelList::Ckopt, PanelList::Pllck, PanelList::Eesave,
    PanelList::Bodlevel, PanelList::Boden, PanelList::Cksel, PanelList::Rstdisbl,
    PanelList::Rcen,     PanelList::Fstrt, PanelList::Lock,
};

}  // namespace

// Picture1 top to bottom: the command buttons row by row, the device list, the fuse lists
// column by column, the lock list and its buttons, then the buffer-editing frame. The parts are
// built in another order, which made Tab start in the fuse panel and jump back up to the buttons.
void AddTabOrder(frmMain& main) {
    QList<QWidget*> order(main.commandBar().buttons.begin(), main.commandBar().buttons.end());
    order << main.deviceList();
    for (const PanelList list : kListTabOrder) order << main.panelList(list);
    const FusePanelControls& panel = main.fusePanel();
    order << panel.fuseRead << panel.fuseWrite;
    const ModifyFrameControls& modify = main.modifyFrame();
    order << modify.address << modify.data << modify.program << modify.eeprom << modify.read
          << modify.write;
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace ui
