#include "support/fake_buffer_editor.h"

#include <gtest/gtest.h>

namespace {
template <typename T>
T Prepared(const std::optional<T>& value, const char* what) {
    if (value) return *value;
    ADD_FAILURE() << "the buffer editor's " << what << " was read but not set by the test";
    return T();
}
}  // namespace

QString FakeBufferEditor::addressText() const { return Prepared(address, "address"); }

QString FakeBufferEditor::dataText() const { return Prepared(data, "data"); }

views::Memory FakeBufferEditor::memory() const { return Prepared(chosen, "memory"); }

void FakeBufferEditor::showData(const QString& text) {
    shownData.push_back(text);
    data = text;
}

void FakeBufferEditor::showLocation(views::Memory memory, const QString& text) {
    chosen = memory;
    address = text;
}
