#pragma once
// Conversions between the texts of TGI replies and operation results.
#include <string>
#include <vector>

// The leading decimal number of a reply text (blanks and a sign allowed, 0
// without digits), saturated to 32 bits; 2147483647 for the empty text.
int TgiIntFromText(const std::string& text);

// Appends the maximal runs of characters not in delimiters, in order.
void SplitOnDelimiters(const std::string& text, std::vector<std::string>& pieces,
                       const std::string& delimiters);

// A vendor-extension flag: true exactly for the text "true".
bool TgiFlagFromText(const std::string& text);
