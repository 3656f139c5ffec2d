// The checking and colouring hook of the coefficient editor: it marks up the
// editor's text with colour codes and keeps a message for each line.
#pragma once
#include <wx/string.h>

// A colour code is this character followed by one of the digits "0" to "4";
// the characters after it, up to the next code, take that colour index.
constexpr wxChar MarkUpCodeChar = 0xAC;

class MarkUp {
public:
    // The message of one line (counted from 0); empty when the line has none.
    virtual wxString GetLineMessage(int line) { (void)line; return wxString(); }
    // The text with colour codes. The editor calls pass 0 and then pass 1 with
    // the same text and keeps the second answer.
    virtual wxString MarkUpText(int pass, const wxString& text) { (void)pass; return text; }

protected:
    // Providers are never deleted through this interface.
    ~MarkUp() = default;
};
