#include "widgets/WrappedText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

GtkWidget* Widget(const wxWindow* window)
{
    return static_cast<GtkWidget*>(window->GetHandle());
}

// The window's vertical scroll bar; null where the toolkit gave it none.
GtkWidget* ScrollBarOf(const wxWindow* window)
{
    GtkWidget* widget = Widget(window);
    return GTK_IS_SCROLLED_WINDOW(widget) ? gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget))
                                          : nullptr;
}

// The room the toolkit's style puts around a label's text: its margin,
// border and padding, across and down.
wxSize StyleRoom(GtkWidget* label)
{
    GtkStyleContext* style = gtk_widget_get_style_context(label);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder parts[3] = {};
    gtk_style_context_get_margin(style, state, &parts[0]);
    gtk_style_context_get_border(style, state, &parts[1]);
    gtk_style_context_get_padding(style, state, &parts[2]);
    wxSize room;
    for (const GtkBorder& part : parts) {
        room.x += part.left + part.right;
        room.y += part.top + part.bottom;
    }
    return room;
}

}  // namespace

WrappedText::WrappedText(wxWindow* parent, wxWindowID id, const wxString& text)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL, "textView")
{
    label_ = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0,
                              "staticText");
    label_->SetLabelText(text);
    // A path or a number wider than the room breaks where it must: the
    // toolkit's word wrap alone would leave it reaching past the edge.
    gtk_label_set_line_wrap(GTK_LABEL(Widget(label_)), TRUE);
    gtk_label_set_line_wrap_mode(GTK_LABEL(Widget(label_)), PANGO_WRAP_WORD_CHAR);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label_);
    SetSizer(sizer);
    label_->SetMinSize(UnwrappedSize());
    SetScrollRate(0, label_->GetCharHeight());
    // A picture of text, not a control: the keys belong to the buttons.
    SetCanFocus(false);
    Bind(wxEVT_SIZE, &WrappedText::OnSize, this);
}

wxSize WrappedText::UnwrappedSize() const
{
    return label_->GetBestSize();
}

// Measured on a layout of its own, as the label lays its text out: the
// label's own answer is kept by the toolkit from before it wrapped (until
// the window is first laid out, and again after each time the library
// measures it unwrapped).
int WrappedText::HeightAt(int width) const
{
    GtkWidget* label = Widget(label_);
    const wxSize room = StyleRoom(label);
    PangoLayout* layout = gtk_widget_create_pango_layout(label, gtk_label_get_text(GTK_LABEL(label)));
    pango_layout_set_wrap(layout, gtk_label_get_line_wrap_mode(GTK_LABEL(label)));
    pango_layout_set_width(layout, std::max(1, width - room.x) * PANGO_SCALE);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    g_object_unref(layout);
    return textHeight + room.y;
}

int WrappedText::LeastHeight() const
{
    int least = 0, natural = 0;
    if (GtkWidget* bar = ScrollBarOf(this))
        gtk_widget_get_preferred_height(bar, &least, &natural);
    return std::max(least, label_->GetCharHeight());
}

int WrappedText::ScrollBarWidth() const
{
    int least = 0, natural = 0;
    if (GtkWidget* bar = ScrollBarOf(this))
        gtk_widget_get_preferred_width(bar, &least, &natural);
    return natural;
}

void WrappedText::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The text takes the whole width; where it is taller than the room, the
    // scroll bar takes its part of the width and the text wraps beside it.
    const wxSize room = GetSize();
    int width = room.x;
    int height = HeightAt(width);
    if (height > room.y) {
        width = std::max(1, width - ScrollBarWidth());
        height = HeightAt(width);
    }
    if (label_->GetMinSize() == wxSize(width, height))
        return;
    label_->SetMinSize(wxSize(width, height));
    FitInside();
    Layout();
}
