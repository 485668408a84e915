#pragma once

#include "views/message_dialog.h"

// MessageDialog as plain data.
class FakeMessageDialog final : public views::MessageDialog {
public:
};
