#pragma once
// Texts as XML 1.0 can carry them, in UTF-8.
#include <cstddef>
#include <string>

// Whether text holds bytes that are no XML character (control characters,
// bytes that are not UTF-8); if so, fit is text with each of them as U+FFFD.
bool ReplaceNonXmlChars(const std::string& text, std::string& fit);

// Whether the n bytes at text are XML characters only, each in its
// shortest-form UTF-8.
bool IsXmlText(const char* text, std::size_t n);
