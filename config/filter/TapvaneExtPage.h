// The filter page the program creates: the filter page with its complete
// list of checks.
#pragma once
#include "config/filter/TapvanePage.h"

class TapvaneExtPage : public TapvanePage {
public:
    TapvaneExtPage() = default;
    ~TapvaneExtPage() override;

    // Follows a new filter type with the layout, then every check of the page.
    bool Validate() override;
};

// The check that ends every pass of the filter page's checks, so that the
// coefficient page's mark follows the pass the filter page runs: the
// coefficient page installs its own while it exists; null runs nothing.
using FollowingPageCheck = void (*)();
extern FollowingPageCheck AfterFilterPageChecks;
