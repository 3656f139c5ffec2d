/*
 * Turns reply texts into integers, flags and lists of pieces, each function on its own with no
 * state.
 */
#include "tgi/TgiReplyText.h"

#include <climits>

#include "base/NumberText.h"

int TgiIntFromText(const std::string& text)
{
    // The empty text gives INT_MAX, the value a failed operation yields, not the 0 of a text
    // without digits.
    if (text.empty())
        return INT_MAX;
    return LeadingInt32(text.c_str(), NumberOverflow::Saturate);
}

void SplitOnDelimiters(const std::string& text, std::vector<std::string>& pieces,
                       const std::string& delimiters)
{
    // Skipping delimiters first means a run of them gives no empty piece: "a;;b;" gives "a" and
    // "b".
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = text.find_first_not_of(delimiters, end);
    }
}

bool TgiFlagFromText(const std::string& text)
{
    return text == "true";
}
