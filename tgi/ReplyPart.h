#pragma once
// Reading the one part of a TGI reply that an operation's result comes from.
#include <cstddef>
#include <string>
#include <vector>

#include "tgi/TgiNamespaces.h"

// What a reply must hold.
struct ReplyShape {
    enum Kind { Text, Flag, List };

    TgiNamespace ns;       // of the response element: NsTgi or NsVendor
    const char* response;  // its local name
    const char* part;      // the local name of the part
    Kind kind;
    const char* type;      // the part's schema type, e.g. "xsd:integer"
};

// A part as read: absent (missing, or nil) or its value.
struct ReplyPart {
    bool present = false;
    std::string text;
    bool flag = false;
    std::vector<std::string> items;
};

// Reads a reply body by the client's reading rules: the envelope, header
// entries skipped unless they must be understood, the response element of
// the shape's name and namespace first in the body (anything else, a fault
// included, fails), in it the first child of the part's local name whatever
// its prefix. The part's text is its character data: an element inside it,
// a declared type other than its own, an undefined entity or a reference to
// no XML character fails the call. A reply whose characters take more than
// maxTextBytes in UTF-8 is not read at all. Every namespace the reply
// declares is noticed in namespaces. True when the whole reply was read; a
// part read before a later failure is kept.
bool ReadReplyPart(const std::string& reply, std::size_t maxTextBytes, const ReplyShape& shape,
                   TgiNamespaces& namespaces, ReplyPart& part);
