#include "ui/frm_about_view.h"

#include <QLabel>

#include "ui/frm_about.h"
#include "ui/window_registry.h"

namespace ui {

void AboutBoxWidgets::open() { windows_.load(frmAbout::kWindowId); }

bool AboutBoxWidgets::isOpen() const { return windows_.isLoaded(frmAbout::kWindowId); }

void AboutBoxWidgets::setLabel(views::AboutLabel label, const QString& text) {
    if (auto* box = windows_.window<frmAbout>()) box->label(label)->setText(text);
}

void AboutBoxWidgets::showModal() { windows_.showModal(frmAbout::kWindowId); }

void AboutBoxWidgets::close() { windows_.unload(frmAbout::kWindowId); }

}  // namespace ui
