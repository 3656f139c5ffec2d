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
