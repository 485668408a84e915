#include "support/fake_about_box.h"

#include <gtest/gtest.h>

bool FakeAboutBox::expectOpen(const char* call) const {
    if (!opened) ADD_FAILURE() << call << " on the About box, which is not open";
    return opened;
}

QString FakeAboutBox::label(views::AboutLabel which) const {
    const auto it = labels.find(which);
    return it == labels.end() ? QString() : it->second;
}

void FakeAboutBox::open() {
    if (opened) ADD_FAILURE() << "the About box is opened while it is open";
    opened = true;
    labels.clear();
}

void FakeAboutBox::setLabel(views::AboutLabel which, const QString& text) {
    if (expectOpen("setLabel")) labels[which] = text;
}

void FakeAboutBox::showModal() {
    if (!expectOpen("showModal")) return;
    ++showings;
    if (!whileShown) {
        ADD_FAILURE() << "the About box is shown and the test does not close it";
        return;
    }
    whileShown();
}

void FakeAboutBox::close() {
    if (expectOpen("close")) opened = false;
}
