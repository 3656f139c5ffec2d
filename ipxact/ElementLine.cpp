/*
 * Writes one XML text element on its own line, with no escaping.
 */
#include "ipxact/ElementLine.h"

#include <ostream>

void WriteElementLine(std::ostream& out, const char* tag, const std::string& text)
{
    out << '<' << tag << '>' << text << "</" << tag << ">\n";
}
