#include "ipxact/SpiritVendorExtension.h"

#include <ostream>
#include <utility>

namespace {

bool IsNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

SpiritVendorExtension::SpiritVendorExtension(std::string name, std::string value)
    : name_(std::move(name)), value_(std::move(value))
{
}

bool SpiritVendorExtension::IsValidName(const std::string& name)
{
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name) {
        if (!IsNameChar(static_cast<unsigned char>(c)))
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
