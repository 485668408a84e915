#pragma once

#include "views/verify_view.h"

// VerifyView as plain data.
class FakeVerifyView final : public views::VerifyView {
public:
};
