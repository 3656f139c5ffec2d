#pragma once
// The characters XML 1.0 can carry, in UTF-8.
#include <cstddef>
#include <string>

// Whether code is a character of XML 1.0 (tab, LF, CR, U+0020..U+D7FF,
// U+E000..U+FFFD, U+10000..U+10FFFF).
bool IsXmlChar(unsigned long code);

// The length of the shortest-form UTF-8 sequence of one XML character at s
// (n > 0 bytes left), or 0 when the bytes there are no such character.
std::size_t XmlCharLength(const unsigned char* s, std::size_t n);

// Whether text holds bytes that are no XML character (control characters,
// bytes that are not UTF-8); if so, fit is text with each of them as U+FFFD.
bool ReplaceNonXmlChars(const std::string& text, std::string& fit);

// Appends code (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, unsigned long code);
