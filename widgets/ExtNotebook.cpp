#include "widgets/ExtNotebook.h"

#include <gtk/gtk.h>

namespace {

GtkWidget* Widget(const wxWindow* window)
{
    return static_cast<GtkWidget*>(window->GetHandle());
}

}  // namespace

ExtNotebook::ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxNotebook(parent, id, pos, size, style | wxCLIP_CHILDREN | wxNB_NOPAGETHEME, "notebook")
{
}

wxSize ExtNotebook::LeastSize()
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        gtk_widget_set_size_request(Widget(GetPage(i)), -1, -1);
    // Measured without the size the library holds the notebook at, and
    // with the tabs in one row (they scroll where the notebook is narrower).
    GtkWidget* notebook = Widget(this);
    int heldWidth = -1, heldHeight = -1;
    gtk_widget_get_size_request(notebook, &heldWidth, &heldHeight);
    const gboolean scrollable = gtk_notebook_get_scrollable(GTK_NOTEBOOK(notebook));
    gtk_widget_set_size_request(notebook, -1, -1);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook), FALSE);
    wxSize least;
    gtk_widget_get_preferred_width(notebook, &least.x, nullptr);
    gtk_widget_get_preferred_height(notebook, &least.y, nullptr);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook), scrollable);
    gtk_widget_set_size_request(notebook, heldWidth, heldHeight);
    return least;
}
