// The yardstick of the start-up benchmark: a program that starts the GUI
// library on the display and ends at once.
#include <wx/app.h>

class BareApp : public wxApp {
public:
    bool OnInit() override { return false; }
};

wxIMPLEMENT_APP(BareApp);
