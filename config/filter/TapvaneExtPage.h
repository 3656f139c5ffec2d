// The filter page the program creates: the filter page with its complete
// list of checks.
#pragma once
#include "config/filter/TapvanePage.h"

#include <wx/string.h>

#include <vector>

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

// A value of the filter page that its checks refuse: the parameter and its
// value as a script writes them, and the message its control's mark shows.
struct RefusedValue {
    wxString name;
    wxString value;
    wxString message;
};
// What the filter page's checks refuse in the values it holds, one entry per
// control that the layout of its filter type holds, top to bottom: what the
// window shows, also where that layout was never drawn (an unattended run).
// Nothing is marked, enabled or laid out. Empty without the page.
std::vector<RefusedValue> RefusedFilterValues();
