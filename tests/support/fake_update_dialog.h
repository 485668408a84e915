#pragma once

#include "views/update_dialog.h"

// UpdateDialog as plain data.
class FakeUpdateDialog final : public views::UpdateDialog {
public:
};
