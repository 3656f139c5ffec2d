#pragma once
// A strict pull reader of one well-formed XML document with namespaces: what
// the client reads its replies with, so that every reference, entity and
// character is checked before a text reaches a caller.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class XmlReader {
public:
    enum Event { StartTag, EndTag, Text, End, Error };

    struct Attribute {
        std::string uri;  // empty for an attribute without prefix
        std::string local;
        std::string value;
    };

    // Reads document (UTF-8, or ISO-8859-1 when its declaration says so),
    // which must outlive the reader; declared hears the URI of every namespace declaration as it is read.
    XmlReader(const std::string& document, std::function<void(const std::string&)> declared);

    // The next event; after Error or End every call gives the same again.
    Event Next();

    // The element of the current StartTag or EndTag.
    const std::string& LocalName() const { return local_; }
    const std::string& Uri() const { return uri_; }
    // The attributes of the current StartTag (namespace declarations aside).
    const std::vector<Attribute>& Attributes() const { return attributes_; }
    // A qualified name in the value of an attribute of the current StartTag,
    // resolved in its scope; false when its prefix is not declared.
    bool ResolveQName(const std::string& qname, std::string& uri, std::string& local) const;
    // The character data of the current Text event (references resolved).
    const std::string& TextValue() const { return text_; }

    // From a StartTag, reads past its matching EndTag; false on an error.
    bool SkipElement();

private:
    struct Open {
        std::string qname;
        std::string local;
        std::string uri;
        std::size_t bindings;  // scope size before this element
    };

    Event Fail();
    bool AtEnd() const { return pos_ >= size_; }
    bool StartsWith(const char* text) const;
    bool SkipPast(const char* terminator);
    bool ReadName(std::string& name);
    void SkipBlanks();
    bool ReadDeclaration();
    bool ReadReference(std::string& out);
    bool ReadChars(std::string& out, char stop, bool attribute);
    Event ReadStartTag();
    Event ReadEndTag();
    bool Resolve(const std::string& qname, bool element, std::string& uri, std::string& local) const;

    std::string latin_;  // the document in UTF-8 when it came as ISO-8859-1
    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::function<void(const std::string&)> declared_;
    std::vector<std::pair<std::string, std::string>> bindings_;  // prefix, uri
    std::vector<Open> open_;
    bool rootSeen_ = false;
    bool pendingEnd_ = false;
    bool failed_ = false;
    std::string local_;
    std::string uri_;
    std::vector<Attribute> attributes_;
    std::string text_;
};
