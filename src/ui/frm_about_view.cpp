#include "ui/frm_about_view.h"

#include <QLabel>

#include "ui/window_registry.h"

using views::AboutLabel;

namespace {

const QString kAboutWindow = QStringLiteral("frmAbout");

QString LabelName(AboutLabel label) {
    switch (label) {
        case AboutLabel::Title:
            return QStringLiteral("lblTitle");
        case AboutLabel::Version:
            return QStringLiteral("lblVersion");
        case AboutLabel::Description:
            return QStringLiteral("lblDescription");
        case AboutLabel::Disclaimer:
            break;
    }
    return QStringLiteral("lblDisclaimer");
}

}  // namespace

void AboutBoxWidgets::open() { windows_.load(kAboutWindow); }

bool AboutBoxWidgets::isOpen() const { return windows_.isLoaded(kAboutWindow); }

void AboutBoxWidgets::setLabel(AboutLabel label, const QString& text) {
    if (QWidget* box = windows_.window(kAboutWindow))
        if (auto* shown = box->findChild<QLabel*>(LabelName(label))) shown->setText(text);
}

void AboutBoxWidgets::showModal() { windows_.showModal(kAboutWindow); }

void AboutBoxWidgets::close() { windows_.unload(kAboutWindow); }
