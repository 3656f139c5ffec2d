#pragma once
// The four texts that identify an IP-XACT object.
#include <iosfwd>
#include <string>

struct Vlnv {
    std::string vendor;
    std::string library;
    std::string name;
    std::string version;

    Vlnv() = default;
    Vlnv(std::string v, std::string l, std::string n, std::string ver)
        : vendor(std::move(v)), library(std::move(l)), name(std::move(n)), version(std::move(ver))
    {
    }
};

// Writes vendor, library, name and version, each followed by ":", unescaped:
// the form in which the suite's sub-generator requests name a generator.
std::ostream& WriteVlnvId(std::ostream& out, const Vlnv& vlnv);
