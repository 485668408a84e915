#pragma once

#include <QLatin1String>
#include <QString>

#include "image/images.h"
#include "support/core_fixture.h"

// CoreFixture with both memory images cleared, as the program holds them before anything is
// loaded, and files named inside the temporary program folder.
class ImageFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
    }
    QString path(const char* name) const { return folder() + QLatin1String(name); }
};
