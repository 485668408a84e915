#include "cli/fuse_fields.h"

namespace cli {

const FuseField& FieldOf(views::PanelList list) {
    for (const FuseField& field : kFuseFields)
        if (field.list == list) return field;
    return kFuseFields[0];
}

}  // namespace cli
