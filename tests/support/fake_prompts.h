#pragma once

#include "views/prompts.h"

// Prompts as plain data.
class FakePrompts final : public views::Prompts {
public:
};
