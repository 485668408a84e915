#include "support/fake_dump_views.h"

#include <gtest/gtest.h>

void FakeDumpViews::showDump(views::Memory memory, const QString& text) {
    if (text.contains(u'\r')) ADD_FAILURE() << "a dump with CR line ends";
    Window& window = (*this)[memory];
    window.text = text;
    window.marked.reset();
    ++window.shown;
}
