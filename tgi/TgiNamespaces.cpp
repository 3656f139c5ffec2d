/*
 * Holds, for each namespace entry, the URI that requests declare, starting from the standard URIs
 * of a fixed table. Recognise maps a URI from a reply to an entry, first by exact match and then
 * by the entry's pattern; Notice adopts a recognised URI so later requests declare it.
 */
#include "tgi/TgiNamespaces.h"

#include <cctype>

namespace {

struct Entry {
    const char* prefix;
    const char* uri;
    const char* pattern;  // "*" is any run; letters compare without case
};

// Indexed by TgiNamespace, so its order must follow the enum; only the first four entries have a
// pattern.
const Entry kTable[NsCount] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope"},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance"},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema"},
    {"ns3", "http://www.spiritconsortium.org/XMLSchema/SPIRIT/1.4", nullptr},
    {"ns2", "urn:spirit:tgi", nullptr},
    {"ns4", "Vzrext", nullptr},
};

bool Matches(const char* pattern, const char* text)
{
    for (; *pattern; ++pattern, ++text) {
        // A star tries each remainder of the text in turn, from taking nothing to taking all of
        // it, against the rest of the pattern.
        if (*pattern == '*') {
            for (const char* rest = text;; ++rest) {
                if (Matches(pattern + 1, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*text)))
            return false;
    }
    return !*text;
}

}  // namespace

TgiNamespaces::TgiNamespaces()
{
    for (int ns = 0; ns < NsCount; ++ns)
        uris_[ns] = kTable[ns].uri;
}

const char* TgiNamespaces::Prefix(TgiNamespace ns)
{
    return ns < NsCount ? kTable[ns].prefix : "";
}

TgiNamespace TgiNamespaces::Recognise(const std::string& uri)
{
    // Exact URIs are checked for all entries before any pattern.
    for (int ns = 0; ns < NsCount; ++ns)
        if (uri == kTable[ns].uri)
            return static_cast<TgiNamespace>(ns);
    for (int ns = 0; ns < NsCount; ++ns)
        if (kTable[ns].pattern && Matches(kTable[ns].pattern, uri.c_str()))
            return static_cast<TgiNamespace>(ns);
    return NsOther;
}

void TgiNamespaces::Notice(const std::string& uri)
{
    const TgiNamespace ns = Recognise(uri);
    if (ns != NsOther)
        uris_[ns] = uri;
}
