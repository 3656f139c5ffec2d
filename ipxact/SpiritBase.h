#pragma once
// Common base of the IP-XACT model classes: their ordered vendor extensions.
#include <iosfwd>
#include <string>
#include <vector>

#include "ipxact/SpiritVendorExtension.h"

class SpiritBase {
public:
    SpiritBase() = default;
    SpiritBase(const SpiritBase&) = default;
    SpiritBase& operator=(const SpiritBase&) = default;
    virtual ~SpiritBase();

    // Builds the extension and adds it with AddVendorExtensionNode.
    bool AddVendorExtension(const std::string& name, const std::string& value);
    // Refuses a name that is empty or no element name; an extension of the
    // same name is replaced, the new one going to the end of the list.
    bool AddVendorExtensionNode(const SpiritVendorExtension& extension);
    // Removes the first extension of that name; false when there is none.
    bool RemoveVendorExtension(const std::string& name);

    const std::vector<SpiritVendorExtension>& GetVendorExtensions() const { return extensions_; }

    // The extension block of every extension, in list order.
    void WriteVendorExtensions(std::ostream& out) const;

private:
    std::vector<SpiritVendorExtension> extensions_;
};
