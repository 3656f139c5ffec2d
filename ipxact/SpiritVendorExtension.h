#pragma once
// One vendor extension of an IP-XACT object: an element name and its text.
#include <iosfwd>
#include <string>

class SpiritVendorExtension {
public:
    SpiritVendorExtension(std::string name, std::string value);

    const std::string& GetName() const { return name_; }
    const std::string& GetValue() const { return value_; }

    // True when the name, read as UTF-8, can stand as an element name of the
    // written file (XML 1.0 name characters, no ":"), so that no extension can
    // break the file's form.
    static bool IsValidName(const std::string& name);

    // One "<vendorExtensions>" block around the element; texts go out unchanged.
    void Write(std::ostream& out) const;

private:
    std::string name_;
    std::string value_;
};
