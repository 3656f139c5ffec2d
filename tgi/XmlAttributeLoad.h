#pragma once
// The attribute load of an XML document: how many attributes (namespace
// declarations included) its open elements hold together. libxml2 compares
// every name it reads against those in scope, so this load bounds its work
// per byte.
#include <cstddef>
#include <string>

// Whether the open elements of document ever hold more than limit attributes
// together, in any encoding libxml2 could read the document in. A document
// type ends the count: the reader reads nothing past one.
bool AttributeLoadExceeds(const std::string& document, std::size_t limit);
