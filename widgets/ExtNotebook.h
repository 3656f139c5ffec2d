// The main window's notebook: the library's notebook with fixed extra styles.
#pragma once
#include <wx/notebook.h>

class ExtNotebook : public wxNotebook {
public:
    // Adds clip-children and no-page-theme to the style; window name "notebook".
    ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
};
