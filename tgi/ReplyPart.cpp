#include "tgi/ReplyPart.h"

#include <cstdlib>

#include "tgi/XmlReader.h"

namespace {

bool IsTrue(const std::string& value)
{
    // The value is not trimmed: " 1" or "TRUE" count as false.
    return value == "true" || value == "1";
}

// The trimmed value of xsd:boolean.
bool ReadBoolean(std::string text, bool& flag)
{
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    const std::size_t last = text.find_last_not_of(" \t\n\r");
    // An all-whitespace text ends up empty and is rejected below. For example, " 1\n" becomes "1".
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (text == "true" || text == "1")
        flag = true;
    else if (text == "false" || text == "0")
        flag = false;
    else
        return false;
    return true;
}

class ReplyReader {
public:
    // Each namespace URI the parser meets is passed to namespaces, which is held by reference and
    // must outlive the reader.
    ReplyReader(const std::string& reply, std::size_t maxTextBytes, const ReplyShape& shape,
                TgiNamespaces& namespaces)
        : xml_(reply, maxTextBytes, [&namespaces](const std::string& uri) { namespaces.Notice(uri); }),
          shape_(shape)
    {
    }

    bool Read(ReplyPart& part);

private:
    const std::string* Attribute(TgiNamespace ns, const char* local) const;
    bool InEnvelope() const { return TgiNamespaces::Recognise(xml_.Uri()) == NsEnvelope; }
    bool MustUnderstand() const;
    bool TypeIs(const std::string& qname, const char* expected) const;
    bool TypeAllowed(const char* ownType) const;
    bool NextElement(XmlReader::Event& event);
    bool ReadText(std::string& text);
    bool ReadPart(ReplyPart& part);
    bool ReadList(ReplyPart& part);

    XmlReader xml_;
    const ReplyShape& shape_;
    // Set when the part refers elsewhere and cleared when the referenced element is read. Read
    // fails if it is still set when the Body ends.
    std::string href_;  // a multi-reference part: the id it refers to
};

const std::string* ReplyReader::Attribute(TgiNamespace ns, const char* local) const
{
    for (const XmlReader::Attribute& attribute : xml_.Attributes()) {
        // NsOther stands for an attribute with no namespace, as href and id are.
        const bool inNamespace = ns == NsOther ? attribute.uri.empty() : TgiNamespaces::Recognise(attribute.uri) == ns;
        if (inNamespace && attribute.local == local)
            return &attribute.value;
    }
    return nullptr;
}

bool ReplyReader::MustUnderstand() const
{
    const std::string* value = Attribute(NsEnvelope, "mustUnderstand");
    return value && IsTrue(*value);
}

// Whether qname (a type an attribute names) is expected, e.g. "xsd:string".
bool ReplyReader::TypeIs(const std::string& qname, const char* expected) const
{
    std::string uri, local;
    if (!xml_.ResolveQName(qname, uri, local))
        return false;
    const std::string want(expected);
    const std::size_t colon = want.find(':');
    const TgiNamespace ns = TgiNamespaces::Recognise(uri);
    // For "xsd:string", "string" must match the local name, and "xsd" must be the recognised
    // prefix of the namespace qname's prefix resolves to. So any prefix bound to the same URI
    // passes, and an unrecognised namespace never does.
    return local == want.substr(colon + 1) && ns != NsOther && want.compare(0, colon, TgiNamespaces::Prefix(ns)) == 0;
}

// A declared xsi:type must be the part's own type; texts of every kind may
// also come as xsd:string.
bool ReplyReader::TypeAllowed(const char* ownType) const
{
    const std::string* type = Attribute(NsInstance, "type");
    if (!type)
        return true;
    std::string qname(*type);
    const std::size_t first = qname.find_first_not_of(' ');
    // Only spaces are trimmed here, not tabs or line breaks.
    qname = first == std::string::npos ? std::string() : qname.substr(first, qname.find_last_not_of(' ') - first + 1);
    return TypeIs(qname, ownType) || (shape_.kind == ReplyShape::Text && TypeIs(qname, "xsd:string"));
}

// The next child element of the element being read (its text is ignored);
// false at its end tag or on an error (event tells which).
bool ReplyReader::NextElement(XmlReader::Event& event)
{
    for (;;) {
        // Text between child elements is passed over; any other event ends the loop.
        event = xml_.Next();
        if (event == XmlReader::StartTag)
            return true;
        if (event != XmlReader::Text)
            return false;
    }
}

// Character data up to the end tag of the current element; no element inside.
bool ReplyReader::ReadText(std::string& text)
{
    text.clear();
    for (;;) {
        switch (xml_.Next()) {
        case XmlReader::Text: text += xml_.TextValue(); break;
        case XmlReader::EndTag: return true;
        // A child element or a parse error fails the read.
        default: return false;
        }
    }
}

bool ReplyReader::ReadList(ReplyPart& part)
{
    long declared = -1;
    if (const std::string* arrayType = Attribute(NsEncoding, "arrayType")) {
        const std::size_t open = arrayType->find('[');
        // An arrayType such as "xsd:string[3]" declares 3 items, and "xsd:string[]" declares no
        // count. Any element type other than xsd:string fails.
        if (open == std::string::npos || arrayType->back() != ']' || !TypeIs(arrayType->substr(0, open), "xsd:string"))
            return false;
        const std::string size = arrayType->substr(open + 1, arrayType->size() - open - 2);
        if (!size.empty()) {
            char* end = nullptr;
            declared = std::strtol(size.c_str(), &end, 10);
            // The count must be whole digits: "+3", "-1" and "3,2" are all rejected.
            if (*end || size[0] == '-' || size[0] == '+')
                return false;
        }
    }
    std::vector<std::string> items;
    XmlReader::Event event;
    while (NextElement(event)) {
        std::string text;
        if (Attribute(NsInstance, "type") && !TypeIs(*Attribute(NsInstance, "type"), "xsd:string"))
            return false;
        const std::string* nil = Attribute(NsInstance, "nil");
        // A nil item is skipped but still kept, as an empty string.
        if (nil && IsTrue(*nil) ? !xml_.SkipElement() : !ReadText(text))
            return false;
        items.push_back(std::move(text));
        // Stops as soon as the items outnumber the declared count, without reading on.
        if (declared >= 0 && static_cast<long>(items.size()) > declared)
            return false;
    }
    // The count an array declares is the count it holds.
    if (event != XmlReader::EndTag || (declared >= 0 && static_cast<long>(items.size()) != declared))
        return false;
    part.items = std::move(items);
    part.present = true;
    return true;
}

// The part, at its start tag: nil is absent; a multi-reference value is read
// where it stands, after the response element.
bool ReplyReader::ReadPart(ReplyPart& part)
{
    const std::string* nil = Attribute(NsInstance, "nil");
    // A nil part is a successful read that leaves present false.
    if (nil && IsTrue(*nil))
        return xml_.SkipElement();
    const std::string* href = shape_.ns == NsTgi ? Attribute(NsOther, "href") : nullptr;
    // References are followed only for the NsTgi shape, and only one at a time. A bare "#" is read
    // as an ordinary value. A referenced element that itself carries an href sets href_ again, so
    // the search goes on among the later elements.
    if (href && href_.empty() && href->size() > 1 && (*href)[0] == '#') {
        href_ = href->substr(1);
        return xml_.SkipElement();
    }
    if (!TypeAllowed(shape_.type))
        return false;
    // Text needs no case of its own: it falls out of the switch into the read below.
    switch (shape_.kind) {
    case ReplyShape::List:
        return ReadList(part);
    case ReplyShape::Flag: {
        std::string text;
        bool flag = false;
        if (!ReadText(text) || !ReadBoolean(text, flag))
            return false;
        part.flag = flag;
        part.present = true;
        return true;
    }
    case ReplyShape::Text:
        break;
    }
    std::string text;
    if (!ReadText(text))
        return false;
    part.text = std::move(text);
    part.present = true;
    return true;
}

bool ReplyReader::Read(ReplyPart& part)
{
    // Reset first, so that no value from an earlier use of part survives.
    part = ReplyPart();
    XmlReader::Event event = xml_.Next();
    if (event != XmlReader::StartTag || !InEnvelope() || xml_.LocalName() != "Envelope")
        return false;
    if (!NextElement(event))
        return false;
    // Each header entry is skipped unless it is marked mustUnderstand, which fails the read. After
    // the Header's end tag, the next element must be Body.
    if (InEnvelope() && xml_.LocalName() == "Header") {
        while (NextElement(event))
            if (MustUnderstand() || !xml_.SkipElement())
                return false;
        if (event != XmlReader::EndTag || !NextElement(event))
            return false;
    }
    if (!InEnvelope() || xml_.LocalName() != "Body")
        return false;
    // The response element first; anything else (a fault) fails the call.
    if (!NextElement(event) || TgiNamespaces::Recognise(xml_.Uri()) != shape_.ns ||
        xml_.LocalName() != shape_.response)
        return false;
    bool seen = false;
    while (NextElement(event)) {
        // The part is matched by local name alone, whatever its namespace.
        if (!seen && xml_.LocalName() == shape_.part) {
            seen = true;  // a second one is skipped like any other child
            if (!ReadPart(part))
                return false;
        } else if (InEnvelope() || MustUnderstand() || !xml_.SkipElement()) {
            return false;
        }
    }
    if (event != XmlReader::EndTag)
        return false;
    // Multi-reference values of SOAP encoding follow the response element.
    while (NextElement(event)) {
        const std::string* id = Attribute(NsOther, "id");
        if (!href_.empty() && id && *id == href_) {
            href_.clear();
            if (!ReadPart(part))
                return false;
        } else if (!xml_.SkipElement()) {
            return false;
        }
    }
    if (event != XmlReader::EndTag || !href_.empty())
        return false;
    // The body ends the envelope, but for trailing elements SOAP 1.1 allows.
    while (NextElement(event))
        if (!xml_.SkipElement())
            return false;
    // After the Body, only the Envelope's end tag and then the end of the document may follow.
    return event == XmlReader::EndTag && xml_.Next() == XmlReader::End;
}

}  // namespace

bool ReadReplyPart(const std::string& reply, std::size_t maxTextBytes, const ReplyShape& shape,
                   TgiNamespaces& namespaces, ReplyPart& part)
{
    // The reader lives only for this call, so the reference it holds to shape never outlives the
    // caller's object.
    return ReplyReader(reply, maxTextBytes, shape, namespaces).Read(part);
}
