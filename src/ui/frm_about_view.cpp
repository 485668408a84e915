#include "ui/frm_about_view.h"

#include <QLabel>

#include "ui/frm_about.h"
#include "ui/window_registry.h"

namespace {
const QString kAboutWindow = QStringLiteral("frmAbout");
}  // namespace

void AboutBoxWidgets::open() { windows_.load(kAboutWindow); }

bool AboutBoxWidgets::isOpen() const { return windows_.isLoaded(kAboutWindow); }

void AboutBoxWidgets::setLabel(views::AboutLabel label, const QString& text) {
    if (auto* box = qobject_cast<frmAbout*>(windows_.window(kAboutWindow)))
        box->label(label)->setText(text);
}

void AboutBoxWidgets::showModal() { windows_.showModal(kAboutWindow); }

void AboutBoxWidgets::close() { windows_.unload(kAboutWindow); }
