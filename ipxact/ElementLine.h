#pragma once
// One line of a component file holding a text element.
#include <iosfwd>
#include <string>

// Writes "<tag>text</tag>" and a line end; the text goes out byte for byte.
void WriteElementLine(std::ostream& out, const char* tag, const std::string& text);
