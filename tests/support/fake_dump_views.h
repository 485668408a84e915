#pragma once

#include "views/dump_views.h"

// DumpViews as plain data.
class FakeDumpViews final : public views::DumpViews {
public:
};
