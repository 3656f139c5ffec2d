#pragma once
// The four texts that identify an IP-XACT object.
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
