// WrappedText: a text shown whole in the room it is given; wrapped at its
// width, and scrolled up and down where it has less height than it needs.
#pragma once
#include <wx/scrolwin.h>

class wxStaticText;

class WrappedText : public wxScrolledWindow {
public:
    // The text as it is: '&' in it is no mnemonic.
    WrappedText(wxWindow* parent, wxWindowID id, const wxString& text);

    // The text's own control, named "staticText".
    wxStaticText* Label() const { return label_; }
    // The size the text takes on its own lines, wrapped nowhere.
    wxSize UnwrappedSize() const;
    // The height the text needs when wrapped at the width: between words,
    // and inside a word only where one is wider than that.
    int HeightAt(int width) const;
    // The least height in which the text can still be scrolled: a line, or
    // the scroll bar's own least length where that is more.
    int LeastHeight() const;
    // The width the scroll bar takes from the text while it scrolls.
    int ScrollBarWidth() const;

private:
    void OnSize(wxSizeEvent& event);

    wxStaticText* label_ = nullptr;
};
