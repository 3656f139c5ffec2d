#pragma once
// The client's table of the seven namespace prefixes it writes, and how the
// namespaces a reply declares are recognised and adopted for later requests.
#include <string>

enum TgiNamespace {
    NsEnvelope,
    NsEncoding,
    NsInstance,
    NsSchema,
    NsSpirit,
    NsTgi,
    NsVendor,
    NsCount,
    NsOther = NsCount  // a namespace of no entry
};

class TgiNamespaces {
public:
    // Every entry with its standard URI.
    TgiNamespaces();

    static const char* Prefix(TgiNamespace ns);
    // The URI that requests declare for ns now.
    const std::string& Uri(TgiNamespace ns) const { return uris_[ns]; }

    // The entry a URI of a reply stands for: its exact standard URI or, where
    // the entry has one, its pattern; NsOther for any other.
    static TgiNamespace Recognise(const std::string& uri);
    // A reply declared uri: a pattern match is declared with the reply's URI
    // in later requests, the exact standard URI restores the standard one.
    void Notice(const std::string& uri);

private:
    std::string uris_[NsCount];
};
