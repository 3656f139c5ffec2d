// Coefficient lines kept in their own radix through a radix switch.
#include "config/coefficients/HeldLines.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

// Counts the line feeds in the half-open range [from, to); an empty range gives 0.
long CountLineFeeds(const wchar_t* from, const wchar_t* to)
{
    return static_cast<long>(std::count(from, to, L'\n'));
}

bool SameLines(const std::vector<HeldLines::Line>& a, const std::vector<HeldLines::Line>& b)
{
    // The four-iterator form also compares lengths, so lists of different sizes never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.index == y.index && x.radix == y.radix;
    });
}

}  // namespace

void HeldLines::Set(std::vector<Line> lines, const wxString& text)
{
    lines_ = std::move(lines);
    text_ = text;
    // Every Set takes a new version, even when the lines and text equal the current ones.
    version_ = NextVersion();
}

void HeldLines::Follow(const wxString& text)
{
    // With no held line there is nothing to move, and an unchanged text keeps the version as it
    // is.
    if (lines_.empty() || text == text_)
        return;
    const std::wstring oldText = text_.ToStdWstring();
    const std::wstring newText = text.ToStdWstring();
    const wchar_t* old = oldText.c_str();
    const wchar_t* now = newText.c_str();
    const size_t oldLength = oldText.length();
    const size_t newLength = newText.length();

    // The changed part: what lies between the longest common start and the
    // longest common end that do not overlap.
    const size_t shorter = std::min(oldLength, newLength);
    size_t prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix])
        ++prefix;
    size_t suffix = 0;
    // The suffix scan is capped so the common end never overlaps the common start. For old
    // "ab\nab" and new "ab\nab\nab", prefix is 5 and suffix 0, and the inserted "\nab" holds one
    // line feed, so shift is 1.
    while (suffix < shorter - prefix && old[oldLength - 1 - suffix] == now[newLength - 1 - suffix])
        ++suffix;
    const long shift = CountLineFeeds(now + prefix, now + newLength - suffix) -
                       CountLineFeeds(old + prefix, old + oldLength - suffix);

    std::vector<Line> kept;
    size_t lineStart = 0;
    int line = 0;
    for (const Line& held : lines_) {
        // Line starts are walked forward only, which relies on lines_ being ascending. A held
        // index past the old text's last line ends the loop and drops that line and every later
        // one.
        while (line < held.index) {
            const wchar_t* feed = std::wmemchr(old + lineStart, L'\n', oldLength - lineStart);
            if (!feed)
                break;
            lineStart = static_cast<size_t>(feed - old) + 1;
            ++line;
        }
        if (line != held.index)
            break;
        const wchar_t* feed = std::wmemchr(old + lineStart, L'\n', oldLength - lineStart);
        const size_t lineEnd = feed ? static_cast<size_t>(feed - old) : oldLength;
        // Before the change: the line and what ends it are still there.
        if (lineEnd <= prefix && (lineEnd == newLength || now[lineEnd] == L'\n')) {
            kept.push_back(held);
            continue;
        }
        // After the change: the line and what starts it are still there.
        const size_t newStart = lineStart + newLength - oldLength;
        // A line starting inside the common end keeps its radix, moved by shift, when the new text
        // still begins it at the very start or after a line feed.
        if (lineStart >= oldLength - suffix && (newStart == 0 || now[newStart - 1] == L'\n'))
            kept.push_back({held.index + static_cast<int>(shift), held.radix});
    }
    // The version moves only when the kept list differs, so an edit that moves no held line keeps
    // it.
    if (!SameLines(kept, lines_))
        version_ = NextVersion();
    lines_ = std::move(kept);
    text_ = text;
}

unsigned HeldLines::NextVersion()
{
    // One counter serves every HeldLines object, so versions are unique across instances; the
    // first value handed out is 1.
    static unsigned last = 0;
    return ++last;
}

int HeldLines::RadixOf(int index, int pageRadix) const
{
    // A binary search, which needs lines_ in the ascending order that Set is given.
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), index,
                                     [](const Line& held, int i) { return held.index < i; });
    return it != lines_.end() && it->index == index ? it->radix : pageRadix;
}
