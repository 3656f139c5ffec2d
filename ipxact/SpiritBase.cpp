/*
 * Keeps the vendor extensions that every IP-XACT model class inherits, and adds, replaces, removes
 * and writes them in list order.
 */
#include "ipxact/SpiritBase.h"

#include <algorithm>

SpiritBase::~SpiritBase() = default;

bool SpiritBase::AddVendorExtension(const std::string& name, const std::string& value)
{
    return AddVendorExtensionNode(SpiritVendorExtension(name, value));
}

bool SpiritBase::AddVendorExtensionNode(const SpiritVendorExtension& extension)
{
    // The name is checked before any removal, so a refused name leaves a present extension of that
    // name in place.
    if (!SpiritVendorExtension::IsValidName(extension.GetName()))
        return false;
    // Removing first keeps at most one extension per name, so RemoveVendorExtension only ever
    // needs to erase the first match.
    RemoveVendorExtension(extension.GetName());
    extensions_.push_back(extension);
    return true;
}

bool SpiritBase::RemoveVendorExtension(const std::string& name)
{
    if (name.empty())
        return false;
    auto found = std::find_if(extensions_.begin(), extensions_.end(),
                              [&name](const SpiritVendorExtension& e) { return e.GetName() == name; });
    if (found == extensions_.end())
        return false;
    extensions_.erase(found);
    return true;
}

void SpiritBase::WriteVendorExtensions(std::ostream& out) const
{
    for (const SpiritVendorExtension& extension : extensions_)
        extension.Write(out);
}
