#pragma once

#include "views/device_panel.h"

namespace cli {

// The lists of the lock/fuse panel as the command line names them: the option that chooses an
// item and the field's name as the panel's label shows it.
struct FuseField {
    const char* option;
    views::PanelList list;
    const char* label;
};

inline constexpr FuseField kFuseFields[] = {
    {"sut", views::PanelList::Sut, "SUT"},
    {"ckopt", views::PanelList::Ckopt, "CKOPT"},
    {"pllck", views::PanelList::Pllck, "PLLCK"},
    {"eesave", views::PanelList::Eesave, "EESAVE"},
    {"bodlevel", views::PanelList::Bodlevel, "BODLEVEL"},
    {"boden", views::PanelList::Boden, "BODEN"},
    {"cksel", views::PanelList::Cksel, "CKSEL"},
    {"rstdisbl", views::PanelList::Rstdisbl, "RSTDISBL"},
    {"rcen", views::PanelList::Rcen, "RCEN"},
    {"fstrt", views::PanelList::Fstrt, "FSTRT"},
    {"lock", views::PanelList::Lock, "Lock bit"},
};

const FuseField& FieldOf(views::PanelList list);

}  // namespace cli
