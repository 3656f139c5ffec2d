// Process entry: the GUI library's entry function creates the one TheApp.
#include "app/TheApp.h"

wxIMPLEMENT_APP(TheApp);
