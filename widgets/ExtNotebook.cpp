#include "widgets/ExtNotebook.h"

ExtNotebook::ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxNotebook(parent, id, pos, size, style | wxCLIP_CHILDREN | wxNB_NOPAGETHEME, "notebook")
{
}
