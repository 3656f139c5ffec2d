// The coefficient lines that a radix switch kept as they were written: their
// value lies outside the range of their own radix, and written in the new
// one it could mean another, valid value. Each line keeps its radix until its
// text changes, the whole text is replaced, or the page's radix comes back.
#pragma once
#include <wx/string.h>

#include <vector>

class HeldLines {
public:
    struct Line {
        int index;  // line of the text, counted from 0
        int radix;  // the radix the line is written in
    };

    // These lines (in ascending order) of this text; every other line is
    // written in the page's radix.
    void Set(std::vector<Line> lines, const wxString& text);
    void Clear() { Set({}, wxString()); }
    // Brings the lines up to a changed text: a line before or after the part
    // that changed keeps its radix (moved with the lines inserted or removed
    // before it); a line in that part loses it. Each edit changes one part.
    void Follow(const wxString& text);
    // The radix line `index` is written in: its own, else the page's.
    int RadixOf(int index, int pageRadix) const;
    bool Empty() const { return lines_.empty(); }
    // Another number, unique in the process, whenever the lines or their
    // radixes change.
    unsigned Version() const { return version_; }

private:
    std::vector<Line> lines_;
    wxString text_;  // the text the lines belong to
    unsigned version_ = NextVersion();

    static unsigned NextVersion();
};
