#pragma once

#include "views/port_dialog.h"

// PortDialog as plain data.
class FakePortDialog final : public views::PortDialog {
public:
};
