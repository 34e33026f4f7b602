#pragma once

#include "engine/platform.h"

namespace tovel {

// The desktop shows no advertisements.
class NoAds final : public Ads {
public:
    void show_banner(int /*placement*/) override {}
    void show_full_screen() override {}
};

}  // namespace tovel
