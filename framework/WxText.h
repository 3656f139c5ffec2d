#pragma once
// Conversions between the standard string (UTF-8) and the GUI library's string.
#include <string>

#include <wx/string.h>

// The library's string of a standard string: its UTF-8 reading when the bytes
// are strictly valid UTF-8, else their Latin-1 reading (a script file in a
// legacy encoding), so no text is lost.
wxString ToWxString(const std::string& text);

// The library's string as UTF-8 bytes.
std::string ToUtf8(const wxString& text);
