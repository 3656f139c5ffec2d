// The main window's notebook: the library's notebook with fixed extra styles.
#pragma once
#include <wx/notebook.h>

class ExtNotebook : public wxNotebook {
public:
    // Adds clip-children and no-page-theme to the style; window name "notebook".
    ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The least size in which the notebook shows its whole row of tabs and
    // a little of its page: the least a page scrolls in (its scroll bars).
    // From now on the pages are laid out in that, whatever size they were
    // created with (the toolkit keeps a page's first size as its least and
    // complains when given less).
    wxSize LeastSize();
};
