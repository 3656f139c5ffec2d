#pragma once
// Texts as XML 1.0 can carry them, in UTF-8.
#include <string>

// Whether text holds bytes that are no XML character (control characters,
// bytes that are not UTF-8); if so, fit is text with each of them as U+FFFD.
bool ReplaceNonXmlChars(const std::string& text, std::string& fit);
