// Colour boundaries over the editor's whole text, and the walk over the
// coloured spans of one line that the drawing takes.
#pragma once
#include <wx/string.h>
#include <vector>

class ColouredLine {
public:
    // Where the line being walked begins in the text, and the current span
    // (relative to the line).
    int FirstIndex = 0;
    int SpanStart = 0;
    int SpanEnd = 0;
    int SpanNumber = -1;
    wxString LineText;
    // Entry k: colour Colours[k] starts at text index Boundaries[k] + 1.
    // A well-formed list starts with (-1, colour) and ends far beyond the text.
    std::vector<int> Boundaries;
    std::vector<int> Colours;

    void Clear();
    void Add(int boundary, int colour);
    // Colour index in force at one text index.
    int ColourAt(int index) const;
    // Gives every character with index from first to last (inclusive) colour 1,
    // keeping the colours of all characters outside that range.
    void OverlaySelection(int first, int last);

    // Starts a walk over the line that begins at text index first.
    void BeginLine(const wxString& line, int first);
    // Moves to the next span of the line; false when the line is done.
    bool NextSpan();
    // Colour index of the current span.
    int SpanColour() const { return Colours[SpanNumber]; }
    wxString SpanText() const;
};
