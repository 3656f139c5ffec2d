#pragma once
// A strict pull reader of one well-formed XML document with namespaces: what
// the client reads its replies with. libxml2 does the reading, so every
// reference, entity, name and character is checked before a text reaches a
// caller; a document type is never read, nor any entity but XML's five.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class XmlReader {
public:
    enum Event { StartTag, EndTag, Text, End, Error };

    // libxml2 (before 2.12) compares each attribute of a start tag with every
    // other one, and each name it reads with the namespace declarations in
    // scope. A reply holds a dozen attributes at once at most (the envelope's
    // namespace declarations, a part's type); twenty times as many keep a
    // reply at the client's size cap within about a second. A document whose
    // open elements ever hold more together (namespace declarations
    // included) is not read at all: its first event is Error.
    static constexpr std::size_t kMaxOpenAttributes = 256;

    struct Attribute {
        std::string uri;  // empty for an attribute without prefix
        std::string local;
        std::string value;
    };

    // Reads document, which must outlive the reader, in the encoding XML
    // decides from its first bytes and its declaration (UTF-8 without
    // either); a declaration that contradicts the first bytes or names an
    // unknown encoding makes the first event Error, and so does a document
    // whose characters take more than maxTextBytes in UTF-8. declared hears
    // the URI of every namespace declaration of an element as its StartTag is
    // given.
    XmlReader(const std::string& document, std::size_t maxTextBytes,
              std::function<void(const std::string&)> declared);
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    // The next event; after Error or End every call gives the same again.
    // Events before the first fault of the document come as they stand.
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
    // One event as the parser hands it over, before it is given out.
    struct Parsed {
        Event event;
        std::string local;
        std::string uri;
        std::vector<Attribute> attributes;
        std::vector<std::pair<std::string, std::string>> declarations;  // prefix, uri
        std::string text;
    };
    class Parser;

    std::unique_ptr<Parser> parser_;
    std::deque<Parsed> parsed_;  // what the parser read ahead of the caller
    std::function<void(const std::string&)> declared_;
    std::vector<std::pair<std::string, std::string>> bindings_;  // prefix, uri
    std::vector<std::size_t> scopes_;                              // bindings before each open element
    Event last_ = StartTag;
    std::string local_;
    std::string uri_;
    std::vector<Attribute> attributes_;
    std::string text_;
};
