#pragma once
// The XML of one request to the TGI server, written as gSOAP writes it.
#include <string>
#include <vector>

class TgiNamespaces;

class TgiRequest {
public:
    enum Style { RpcEncoded, DocumentLiteral };

    // Opens the envelope (declaring the seven prefixes with the URIs the
    // table holds now), the body and the operation element (e.g. "ns2:getValue").
    TgiRequest(const TgiNamespaces& namespaces, Style style, const char* element);

    // One part or member, under its name without prefix.
    void Text(const char* name, const std::string& text);
    void Flag(const char* name, bool flag);
    // A SOAP-encoded array of xsd:string.
    void List(const char* name, const std::vector<std::string>& texts);

    // Closes the message and gives its text.
    const std::string& Finish();
    // Whether a character that XML 1.0 cannot carry was replaced by U+FFFD.
    bool Replaced() const { return replaced_; }

private:
    void Element(const char* name, const std::string& text);
    void Escaped(const std::string& text, bool attribute);

    std::string xml_;
    const char* element_;
    bool replaced_ = false;
};
