#include "framework/MainWindow.h"

#include "widgets/ExtNotebook.h"

#include <wx/sizer.h>

#include <algorithm>

MainWindow* MainFrame = nullptr;

void MainWindow::GrowToFitContents()
{
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return;
    // The notebook keeps the size its pages needed when it was last asked;
    // they may have been laid out anew since.
    if (Notebook)
        Notebook->InvalidateBestSize();
    const wxSize need = sizer->GetMinSize();
    const wxSize have = GetClientSize();
    if (have.x >= need.x && have.y >= need.y)
        return;
    SetClientSize(wxSize(std::max(have.x, need.x), std::max(have.y, need.y)));
    Layout();
}
