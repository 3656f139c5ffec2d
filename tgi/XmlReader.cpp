#include "tgi/XmlReader.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

#include "tgi/XmlAttributeLoad.h"
#include "tgi/XmlChars.h"
#include "tgi/XmlUtf8Text.h"

namespace {

// libxml2 reads on ahead of the caller by this much at a time. While a
// start tag is open, libxml2 (before 2.12) looks it over again from its
// start with each piece that holds a ">" (inside a value): pieces that bring
// no event grow, up to a bound that keeps the events of one piece few.
constexpr std::size_t kChunkBytes = 4096;
constexpr std::size_t kMaxChunkBytes = 256 * 1024;

// libxml2 2.12 hands its structured errors over as constant.
#if LIBXML_VERSION >= 21200
using ErrorArg = const xmlError*;
#else
using ErrorArg = xmlErrorPtr;
#endif

// Whether libxml2 stopped reading: at a fatal fault, when told to, or without
// a word when the input cannot be converted.
bool Stopped(xmlParserCtxtPtr context)
{
#if LIBXML_VERSION >= 21400
    return xmlCtxtIsStopped(context) != 0;
#else
    return context->disableSAX != 0;
#endif
}

bool WellFormed(xmlParserCtxtPtr context)
{
#if LIBXML_VERSION >= 21400
    return (xmlCtxtGetStatus(context) & XML_STATUS_NOT_WELL_FORMED) == 0;
#else
    return context->wellFormed != 0;
#endif
}

// How many bytes of its input libxml2 took in.
long BytesTaken(xmlParserCtxtPtr context)
{
    // libxml2 2.14 deprecates the count but has no other of the raw bytes.
#if LIBXML_VERSION >= 21400
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    return xmlByteConsumed(context);
#if LIBXML_VERSION >= 21400
#pragma GCC diagnostic pop
#endif
}

// A text that libxml2 hands over, checked once more: libxml2 lets a few
// faults through (overlong UTF-8 in CDATA sections). False when it holds a
// byte that is no XML character.
bool Checked(const xmlChar* begin, const xmlChar* end, std::string& text)
{
    if (begin)
        text.assign(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
    else
        text.clear();
    return IsXmlText(text.data(), text.size());
}

bool Checked(const xmlChar* text, std::string& out)
{
    return Checked(text, text ? text + std::strlen(reinterpret_cast<const char*>(text)) : text, out);
}

// A value of an attribute or namespace declaration, which libxml2 hands over
// with each "&" as "&#38;" when it puts in no entities; there is no other
// reference in it (the reader refuses every entity but XML's five).
bool CheckedValue(const xmlChar* begin, const xmlChar* end, std::string& value)
{
    if (!Checked(begin, end, value))
        return false;
    std::size_t to = 0;
    for (std::size_t from = 0; from < value.size(); ++from) {
        value[to++] = value[from];
        if (value.compare(from, 5, "&#38;") == 0)
            from += 4;
    }
    value.resize(to);
    return true;
}

bool CheckedValue(const xmlChar* text, std::string& value)
{
    return CheckedValue(text, text ? text + std::strlen(reinterpret_cast<const char*>(text)) : text, value);
}

void IgnoreGeneric(void*, const char*, ...) {}
void IgnoreStructured(void*, ErrorArg) {}

// libxml2 tells a few faults to the thread's own handlers rather than to the
// parser's, and those print them: quiet while this thread parses, as they
// were afterwards.
class QuietErrors {
public:
    QuietErrors()
        : generic_(xmlGenericError),
          genericContext_(xmlGenericErrorContext),
          structured_(xmlStructuredError),
          structuredContext_(xmlStructuredErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, IgnoreGeneric);
        xmlSetStructuredErrorFunc(nullptr, IgnoreStructured);
    }
    ~QuietErrors()
    {
        xmlSetGenericErrorFunc(genericContext_, generic_);
        xmlSetStructuredErrorFunc(structuredContext_, structured_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    xmlGenericErrorFunc generic_;
    void* genericContext_;
    xmlStructuredErrorFunc structured_;
    void* structuredContext_;
};

}  // namespace

// libxml2's push parser over the document's text in UTF-8, a chunk at a
// time: its events in order, then End, or Error at the first fault. Events
// that came before a fault stand, so a reply that breaks off keeps what it
// held up to the break. The attributes are counted in the same text.
class XmlReader::Parser {
public:
    Parser(const std::string& document, std::size_t maxTextBytes, std::deque<Parsed>& out);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Reads on until out holds an event.
    void ReadOn();

private:
    static void OnStart(void* user, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri,
                        int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaulted,
                        const xmlChar** attributes);
    static void OnEnd(void* user, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri);
    static void OnCharacters(void* user, const xmlChar* text, int length);
    static void OnCData(void* user, const xmlChar* text, int length);
    static void OnError(void* user, ErrorArg error);
    // A document type could declare entities or name a file to fetch; every
    // hook through which one could come in ends the reading.
    template <typename Result, typename... Args>
    static Result Refuse(void* user, Args...);
    void AddText(const std::string& text);
    bool SectionGoesOn(const xmlChar* piece, int length) const;
    bool ReadWhole() const;
    void Fail();

    XmlUtf8Text document_;
    std::string_view text_;  // of document_
    std::size_t fed_ = 0;
    std::deque<Parsed>& out_;
    xmlParserCtxtPtr context_ = nullptr;
    bool over_ = false;  // End or Error is out
    int depth_ = 0;
    bool rootClosed_ = false;
    bool sectionCr_ = false;  // a CDATA piece ended in CR and its section goes on
};

XmlReader::Parser::Parser(const std::string& document, std::size_t maxTextBytes, std::deque<Parsed>& out)
    : document_(document, maxTextBytes), text_(document_.Text()), out_(out)
{
    // libxml2 sets up its tables once per process, before any thread parses.
    static std::once_flag initialised;
    std::call_once(initialised, xmlInitParser);

    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = OnStart;
    sax.endElementNs = OnEnd;
    sax.characters = OnCharacters;
    sax.cdataBlock = OnCData;
    // The same handler: blanks are character data like any other.
    sax.ignorableWhitespace = OnCharacters;
    sax.internalSubset = Refuse<void, const xmlChar*, const xmlChar*, const xmlChar*>;
    sax.externalSubset = Refuse<void, const xmlChar*, const xmlChar*, const xmlChar*>;
    sax.entityDecl = Refuse<void, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*>;
    sax.unparsedEntityDecl = Refuse<void, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*>;
    sax.getEntity = Refuse<xmlEntityPtr, const xmlChar*>;
    sax.getParameterEntity = Refuse<xmlEntityPtr, const xmlChar*>;
    sax.resolveEntity = Refuse<xmlParserInputPtr, const xmlChar*, const xmlChar*>;
    sax.reference = Refuse<void, const xmlChar*>;
    sax.serror = OnError;

    if (!document_.Readable() || AttributeLoadExceeds(text_, kMaxOpenAttributes)) {
        Fail();
        return;
    }
    QuietErrors quiet;
    // The first four bytes tell libxml2 that the text is UTF-8: it holds no
    // byte order mark and no U+0000.
    fed_ = std::min<std::size_t>(4, text_.size());
    context_ = xmlCreatePushParserCtxt(&sax, this, text_.data(), static_cast<int>(fed_), nullptr);
    if (!context_) {
        Fail();
        return;
    }
    // Nothing is fetched, and no entity is put in: XML's five come as their
    // characters all the same. The declaration's encoding is the document's,
    // which the text no longer is in.
    xmlCtxtUseOptions(context_, XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
}

XmlReader::Parser::~Parser()
{
    if (context_)
        xmlFreeParserCtxt(context_);
}

void XmlReader::Parser::ReadOn()
{
    QuietErrors quiet;
    for (std::size_t chunk = kChunkBytes; out_.empty() && !over_; chunk = std::min(2 * chunk, kMaxChunkBytes)) {
        const std::size_t n = std::min(chunk, text_.size() - fed_);
        const bool last = fed_ + n == text_.size();
        const int status = xmlParseChunk(context_, text_.data() + fed_, static_cast<int>(n), last);
        fed_ += n;
        if (status < 0 || Stopped(context_) || !WellFormed(context_) || (last && !ReadWhole())) {
            Fail();
        } else if (last) {
            over_ = true;
            out_.push_back(Parsed{End, {}, {}, {}, {}, {}});
        }
    }
}

// Whether libxml2 took in the whole document up to its root's end: the text
// ends early at bytes of the document that are no character, and libxml2
// may leave bytes of the text behind without a word.
bool XmlReader::Parser::ReadWhole() const
{
    return rootClosed_ && document_.Whole() && BytesTaken(context_) == static_cast<long>(text_.size());
}

void XmlReader::Parser::Fail()
{
    if (over_)
        return;
    over_ = true;
    out_.push_back(Parsed{Error, {}, {}, {}, {}, {}});
    if (context_)
        xmlStopParser(context_);
}

void XmlReader::Parser::OnStart(void* user, const xmlChar* local, const xmlChar*, const xmlChar* uri,
                                int namespaceCount, const xmlChar** namespaces, int attributeCount, int,
                                const xmlChar** attributes)
{
    Parser& self = *static_cast<Parser*>(user);
    if (self.over_)
        return;
    self.sectionCr_ = false;
    Parsed parsed{StartTag, {}, {}, {}, {}, {}};
    bool good = Checked(local, parsed.local) && CheckedValue(uri, parsed.uri);
    for (int i = 0; good && i < namespaceCount; ++i) {
        parsed.declarations.emplace_back();
        good = Checked(namespaces[2 * i], parsed.declarations.back().first) &&
               CheckedValue(namespaces[2 * i + 1], parsed.declarations.back().second);
    }
    // Each attribute: local name, prefix, URI, start and end of its value.
    for (int i = 0; good && i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        parsed.attributes.emplace_back();
        Attribute& added = parsed.attributes.back();
        good = CheckedValue(attribute[2], added.uri) && Checked(attribute[0], added.local) &&
               CheckedValue(attribute[3], attribute[4], added.value);
    }
    if (!good) {
        self.Fail();
        return;
    }
    self.out_.push_back(std::move(parsed));
    ++self.depth_;
}

void XmlReader::Parser::OnEnd(void* user, const xmlChar* local, const xmlChar*, const xmlChar* uri)
{
    Parser& self = *static_cast<Parser*>(user);
    if (self.over_)
        return;
    self.sectionCr_ = false;
    Parsed parsed{EndTag, {}, {}, {}, {}, {}};
    if (!Checked(local, parsed.local) || !CheckedValue(uri, parsed.uri)) {
        self.Fail();
        return;
    }
    self.out_.push_back(std::move(parsed));
    self.rootClosed_ = --self.depth_ == 0;
}

void XmlReader::Parser::OnCharacters(void* user, const xmlChar* text, int length)
{
    Parser& self = *static_cast<Parser*>(user);
    if (self.over_)
        return;
    self.sectionCr_ = false;
    std::string piece;
    if (!Checked(text, text + length, piece)) {
        self.Fail();
        return;
    }
    self.AddText(piece);
}

// libxml2 hands over the line ends of a CDATA section as they stand, where
// XML reads CR LF and CR alone as LF, and cuts a long section into pieces: a
// CR that ends one piece and an LF that starts the next are one line end.
void XmlReader::Parser::OnCData(void* user, const xmlChar* text, int length)
{
    Parser& self = *static_cast<Parser*>(user);
    if (self.over_)
        return;
    std::string piece;
    if (!Checked(text, text + length, piece)) {
        self.Fail();
        return;
    }
    std::string lines;
    for (std::size_t i = self.sectionCr_ && !piece.empty() && piece[0] == '\n' ? 1 : 0; i < piece.size(); ++i) {
        if (piece[i] != '\r')
            lines += piece[i];
        else if (i + 1 == piece.size() || piece[i + 1] != '\n')
            lines += '\n';
    }
    self.sectionCr_ = !piece.empty() && piece.back() == '\r' && self.SectionGoesOn(text, length);
    self.AddText(lines);
}

// libxml2 (2.9) hands each piece of a CDATA section over straight from its
// input, and its last one just before the "]]>" that ends the section.
// Later versions are taken to go on: pieces are cut in long sections only,
// while a section that ends in CR just before one that starts with LF is
// made by nobody.
bool XmlReader::Parser::SectionGoesOn(const xmlChar* piece, int length) const
{
#if LIBXML_VERSION < 21200
    const xmlParserInputPtr input = context_->input;
    const xmlChar* after = piece + length;
    if (input && piece == input->cur && input->end - after >= 3)
        return std::memcmp(after, "]]>", 3) != 0;
#else
    (void)piece;
    (void)length;
#endif
    return true;
}

void XmlReader::Parser::AddText(const std::string& text)
{
    if (out_.empty() || out_.back().event != Text)
        out_.push_back(Parsed{Text, {}, {}, {}, {}, {}});
    out_.back().text += text;
}

template <typename Result, typename... Args>
Result XmlReader::Parser::Refuse(void* user, Args...)
{
    static_cast<Parser*>(user)->Fail();
    return Result();
}

// Errors and fatal errors end the reading; warnings do not. A namespace name
// that is no URI is still a name to compare (the XML rules ask no more).
void XmlReader::Parser::OnError(void* user, ErrorArg error)
{
    if (error && error->level >= XML_ERR_ERROR && error->code != XML_WAR_NS_URI)
        static_cast<Parser*>(user)->Fail();
}

XmlReader::XmlReader(const std::string& document, std::size_t maxTextBytes,
                     std::function<void(const std::string&)> declared)
    : declared_(std::move(declared))
{
    bindings_.emplace_back("xml", "http://www.w3.org/XML/1998/namespace");
    parser_ = std::make_unique<Parser>(document, maxTextBytes, parsed_);
}

XmlReader::~XmlReader() = default;

XmlReader::Event XmlReader::Next()
{
    if (last_ == End || last_ == Error)
        return last_;
    if (parsed_.empty())
        parser_->ReadOn();
    if (parsed_.empty())
        return last_ = Error;
    Parsed parsed = std::move(parsed_.front());
    parsed_.pop_front();
    last_ = parsed.event;
    switch (last_) {
    case StartTag:
        scopes_.push_back(bindings_.size());
        for (auto& declaration : parsed.declarations) {
            if (declared_)
                declared_(declaration.second);
            bindings_.push_back(std::move(declaration));
        }
        local_ = std::move(parsed.local);
        uri_ = std::move(parsed.uri);
        attributes_ = std::move(parsed.attributes);
        break;
    case EndTag:
        bindings_.resize(scopes_.back());
        scopes_.pop_back();
        local_ = std::move(parsed.local);
        uri_ = std::move(parsed.uri);
        attributes_.clear();
        break;
    case Text:
        text_ = std::move(parsed.text);
        break;
    case End:
    case Error:
        break;
    }
    return last_;
}

bool XmlReader::ResolveQName(const std::string& qname, std::string& uri, std::string& local) const
{
    const std::size_t colon = qname.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
    local = colon == std::string::npos ? qname : qname.substr(colon + 1);
    uri.clear();
    if (local.empty())
        return false;
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->first == prefix) {
            uri = it->second;
            return prefix.empty() || !uri.empty();
        }
    }
    return prefix.empty();
}

bool XmlReader::SkipElement()
{
    for (int depth = 1; depth > 0;) {
        switch (Next()) {
        case StartTag: ++depth; break;
        case EndTag: --depth; break;
        case Text: break;
        default: return false;
        }
    }
    return true;
}
