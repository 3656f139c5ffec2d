/*
 * Builds the XML of one request in a single string: the constructor writes the envelope with every
 * prefix declared and opens the body and the operation element, the part writers append children,
 * and Finish closes all three. Every text passes through Escaped, which sets replaced_ when a
 * character had to be substituted.
 */
#include "tgi/TgiRequest.h"


#include "tgi/TgiNamespaces.h"
#include "tgi/XmlChars.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

TgiRequest::TgiRequest(const TgiNamespaces& namespaces, Style style, const char* element) : element_(element)
{
    xml_.reserve(1024);
    xml_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope";
    for (int ns = 0; ns < NsCount; ++ns) {
        xml_ += " xmlns:";
        xml_ += TgiNamespaces::Prefix(static_cast<TgiNamespace>(ns));
        xml_ += "=\"";
        Escaped(namespaces.Uri(static_cast<TgiNamespace>(ns)), true);
        xml_ += '"';
    }
    xml_ += "><SOAP-ENV:Body";
    // Only the encoded style names an encoding style, on the body, with the URI the table holds
    // now.
    if (style == RpcEncoded) {
        xml_ += " SOAP-ENV:encodingStyle=\"";
        Escaped(namespaces.Uri(NsEncoding), true);
        xml_ += '"';
    }
    xml_ += "><";
    xml_ += element_;
    xml_ += '>';
}

void TgiRequest::Element(const char* name, const std::string& text)
{
    xml_ += '<';
    xml_ += name;
    // An empty text becomes a self-closing element, such as "<name/>".
    if (text.empty()) {
        xml_ += "/>";
        return;
    }
    xml_ += '>';
    Escaped(text, false);
    xml_ += "</";
    xml_ += name;
    xml_ += '>';
}

void TgiRequest::Text(const char* name, const std::string& text)
{
    Element(name, text);
}

void TgiRequest::Flag(const char* name, bool flag)
{
    Element(name, flag ? "true" : "false");
}

void TgiRequest::List(const char* name, const std::vector<std::string>& texts)
{
    xml_ += '<';
    xml_ += name;
    // The declared size is the count of texts: three give "xsd:string[3]", each written as an item
    // child.
    xml_ += " SOAP-ENC:arrayType=\"xsd:string[";
    xml_ += std::to_string(texts.size());
    xml_ += "]\">";
    for (const std::string& text : texts)
        Element("item", text);
    xml_ += "</";
    xml_ += name;
    xml_ += '>';
}

const std::string& TgiRequest::Finish()
{
    xml_ += "</";
    xml_ += element_;
    xml_ += "></SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n";
    return xml_;
}

// "&", "<" and ">" as entities, CR and LF as character references (so that
// they arrive as sent, not normalised); whatever XML 1.0 cannot carry at all
// (control characters, bytes that are not UTF-8) as U+FFFD, since a reference
// to it would make a conforming server refuse the whole request.
void TgiRequest::Escaped(const std::string& text, bool attribute)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t plain = 0;  // start of the run not yet copied
    for (std::size_t i = 0; i < n;) {
        const char* escape = nullptr;
        switch (s[i]) {
        case '&': escape = "&amp;"; break;
        case '<': escape = "&lt;"; break;
        case '>': escape = "&gt;"; break;
        // A quote needs escaping only inside an attribute value, where it would end the value.
        case '"': escape = attribute ? "&quot;" : nullptr; break;
        case '\r': escape = "&#xD;"; break;
        case '\n': escape = "&#xA;"; break;
        default: break;
        }
        std::size_t length = 1;
        if (!escape) {
            // A nonzero length lets a whole character pass as it is; zero turns that one byte into
            // U+FFFD and moves on by one.
            length = XmlCharLength(s + i, n - i);
            if (length) {
                i += length;
                continue;
            }
            escape = kReplacement;
            replaced_ = true;
            length = 1;
        }
        // Unchanged runs are copied in one append: "a<b" copies "a", writes "&lt;", and the final
        // "b" is copied after the loop.
        xml_.append(text, plain, i - plain);
        xml_ += escape;
        i += length;
        plain = i;
    }
    xml_.append(text, plain, n - plain);
}
