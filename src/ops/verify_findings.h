#pragma once

#include <QString>
#include <vector>

#include "views/verify_view.h"

namespace ops {

// The verify report as written so far, and its differences as rows to pick; the text goes to disk
// when the report is closed.
struct VerifyFindings {
    QString text;
    int lines = 0;  // lines written so far, each ended by CR LF
    std::vector<views::VerifyRow> rows;
};

}  // namespace ops
