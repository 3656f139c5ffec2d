#pragma once
// The attribute load of an XML document: how many attributes (namespace
// declarations included) its open elements hold together. libxml2 compares
// every name it reads against those in scope, so this load bounds its work
// per byte.
#include <cstddef>
#include <string_view>

// Whether the open elements of a document ever hold more than limit
// attributes together; text is the document in UTF-8, as the parser reads it.
// A document type ends the count: the reader reads nothing past one.
bool AttributeLoadExceeds(std::string_view text, std::size_t limit);
