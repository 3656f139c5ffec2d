#include "widgets/ColouredLine.h"

#include <algorithm>

void ColouredLine::Clear()
{
    Boundaries.clear();
    Colours.clear();
}

void ColouredLine::Add(int boundary, int colour)
{
    Boundaries.push_back(boundary);
    Colours.push_back(colour);
}

int ColouredLine::ColourAt(int index) const
{
    // The last entry whose colour starts at or before the index.
    auto it = std::upper_bound(Boundaries.begin(), Boundaries.end(), index - 1);
    if (it == Boundaries.begin())
        return 0;
    return Colours[(it - Boundaries.begin()) - 1];
}

void ColouredLine::OverlaySelection(int first, int last)
{
    if (last < first)
        return;
    const int after = ColourAt(last + 1);
    // Entries whose colour would start inside the selection or right after it
    // give way to the selection colour and the colour that follows it.
    auto lo = std::lower_bound(Boundaries.begin(), Boundaries.end(), first - 1);
    auto hi = std::upper_bound(Boundaries.begin(), Boundaries.end(), last);
    const auto from = lo - Boundaries.begin();
    const auto to = hi - Boundaries.begin();
    Boundaries.erase(lo, hi);
    Colours.erase(Colours.begin() + from, Colours.begin() + to);
    Boundaries.insert(Boundaries.begin() + from, {first - 1, last});
    Colours.insert(Colours.begin() + from, {1, after});
}

void ColouredLine::BeginLine(const wxString& line, int first)
{
    LineText = line;
    FirstIndex = first;
    SpanStart = 0;
    SpanEnd = 0;
    // Skip the spans that end before the line begins: the walk starts with the
    // entry whose successor's colour starts inside or after this line.
    auto it = std::lower_bound(Boundaries.begin(), Boundaries.end(), first);
    const int next = static_cast<int>(it - Boundaries.begin());
    const int count = static_cast<int>(Boundaries.size());
    SpanNumber = std::max(-1, std::min(next - 2, count - 3));
}

bool ColouredLine::NextSpan()
{
    const int count = static_cast<int>(Boundaries.size());
    if (SpanNumber + 2 >= count || SpanEnd >= static_cast<int>(LineText.length()))
        return false;
    ++SpanNumber;
    SpanStart = SpanEnd;
    SpanEnd = std::max(SpanStart, Boundaries[SpanNumber + 1] - FirstIndex + 1);
    return true;
}

wxString ColouredLine::SpanText() const
{
    const int length = static_cast<int>(LineText.length());
    const int start = std::min(SpanStart, length);
    const int end = std::min(SpanEnd, length);
    return LineText.Mid(start, end - start);
}
