#include "ipxact/SpiritVendorExtension.h"

#include <ostream>
#include <utility>

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Characters that may begin an element name. ":" is left out: the file has no
// namespaces, so a prefix would name one that is never declared.
const CodeRange nameStartRanges[] = {
    {'A', 'Z'},       {'_', '_'},       {'a', 'z'},         {0xC0, 0xD6},      {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},    {0x200C, 0x200D},  {0x2070, 0x218F},
    {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF},   {0xFDF0, 0xFFFD},  {0x10000, 0xEFFFF},
};

// Characters that may follow the first one besides those above.
const CodeRange nameMoreRanges[] = {
    {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <std::size_t N>
bool InRanges(const CodeRange (&ranges)[N], char32_t code)
{
    for (const CodeRange& range : ranges) {
        if (code >= range.first && code <= range.last)
            return true;
    }
    return false;
}

// The lead bytes of UTF-8: which bits mark them, how many bytes the sequence
// has, and the smallest code it may carry (smaller ones are overlong).
struct LeadByte {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    char32_t smallest;
};

const LeadByte leadBytes[] = {
    {0x80, 0x00, 1, 0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// Decodes the UTF-8 sequence at pos and moves past it; false for a sequence
// that is cut short, overlong, a surrogate or beyond the code space, since the
// file declares UTF-8 and a parser rejects such bytes.
bool NextCodePoint(const std::string& text, std::size_t& pos, char32_t& code)
{
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    for (const LeadByte& kind : leadBytes) {
        if ((lead & kind.mask) != kind.marker)
            continue;
        if (text.size() - pos < kind.length)
            return false;
        code = lead & static_cast<unsigned char>(~kind.mask);
        for (std::size_t i = 1; i < kind.length; ++i) {
            const unsigned char next = static_cast<unsigned char>(text[pos + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        pos += kind.length;
        return code >= kind.smallest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    }
    return false;
}

} // namespace

SpiritVendorExtension::SpiritVendorExtension(std::string name, std::string value)
    : name_(std::move(name)), value_(std::move(value))
{
}

bool SpiritVendorExtension::IsValidName(const std::string& name)
{
    if (name.empty())
        return false;
    for (std::size_t pos = 0; pos < name.size();) {
        const bool first = pos == 0;
        char32_t code = 0;
        if (!NextCodePoint(name, pos, code))
            return false;
        if (!InRanges(nameStartRanges, code) && (first || !InRanges(nameMoreRanges, code)))
            return false;
    }
    return true;
}

void SpiritVendorExtension::Write(std::ostream& out) const
{
    out << "<vendorExtensions>\n"
        << '<' << name_ << '>' << value_ << "</" << name_ << ">\n"
        << "</vendorExtensions>\n";
}
