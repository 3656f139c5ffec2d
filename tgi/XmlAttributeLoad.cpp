#include "tgi/XmlAttributeLoad.h"

#include <iconv.h>
#include <strings.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Follows the markup of a document a character at a time, as XML splits it
// into tags, comments, processing instructions and CDATA sections, and keeps
// the attribute load of the open elements. Past a fault of the document the
// count may go astray: libxml2 reads nothing past the first one.
class LoadCounter {
public:
    explicit LoadCounter(std::size_t limit) : limit_(limit) {}

    // Takes the next character; false once there is nothing more to count
    // (the limit is passed, or a document type or no markup at all begins).
    bool Feed(char32_t c);
    bool Exceeded() const { return exceeded_; }

private:
    enum State { Text, Open, StartTag, Quoted, EndTag, Bang, Comment, CData, Instruction };

    void Push();
    void Pop();

    std::size_t limit_;
    State state_ = Text;
    char32_t quote_ = 0;
    const char* bang_ = nullptr;  // what "<!" goes on with: "--" or "[CDATA["
    std::size_t matched_ = 0;     // of bang_, or of the end of a comment, section or instruction
    bool slash_ = false;          // the start tag's last character was "/"
    std::size_t tag_ = 0;         // attributes of the start tag being read
    std::size_t load_ = 0;
    std::size_t depth_ = 0;
    // Depth and attributes of each open element that has some: at most
    // limit of them.
    std::vector<std::pair<std::size_t, std::size_t>> loaded_;
    bool exceeded_ = false;
};

bool LoadCounter::Feed(char32_t c)
{
    switch (state_) {
    case Text:
        if (c == '<')
            state_ = Open;
        return true;
    case Open:
        if (c == '/') {
            state_ = EndTag;
        } else if (c == '!') {
            state_ = Bang;
            bang_ = nullptr;
            matched_ = 0;
        } else if (c == '?') {
            state_ = Instruction;
            matched_ = 0;
        } else {
            state_ = StartTag;
            tag_ = 0;
            slash_ = false;
            return Feed(c);
        }
        return true;
    case StartTag: {
        const bool slash = slash_;
        slash_ = c == '/';
        if (c == '"' || c == '\'') {
            quote_ = c;
            state_ = Quoted;
        } else if (c == '=') {
            // Every attribute has its "=", and no "=" stands outside a value
            // but an attribute's.
            if (load_ + ++tag_ > limit_) {
                exceeded_ = true;
                return false;
            }
        } else if (c == '>') {
            if (!slash)
                Push();
            state_ = Text;
        } else if (c == '<') {
            state_ = Open;
        }
        return true;
    }
    case Quoted:
        if (c == quote_)
            state_ = StartTag;
        return true;
    case EndTag:
        if (c == '>') {
            Pop();
            state_ = Text;
        }
        return true;
    case Bang:
        if (!bang_)
            bang_ = c == '-' ? "--" : c == '[' ? "[CDATA[" : nullptr;
        // A document type, which the reader refuses, or no markup at all.
        if (!bang_ || c != static_cast<unsigned char>(bang_[matched_]))
            return false;
        if (bang_[++matched_] == '\0') {
            state_ = bang_[0] == '-' ? Comment : CData;
            matched_ = 0;
        }
        return true;
    case Comment:
    case CData: {
        const char closing = state_ == Comment ? '-' : ']';
        if (c == '>' && matched_ >= 2)
            state_ = Text;
        matched_ = c == static_cast<unsigned char>(closing) ? matched_ + 1 : 0;
        return true;
    }
    case Instruction:
        if (c == '>' && matched_)
            state_ = Text;
        matched_ = c == '?';
        return true;
    }
    return true;
}

void LoadCounter::Push()
{
    ++depth_;
    if (tag_) {
        loaded_.emplace_back(depth_, tag_);
        load_ += tag_;
    }
}

void LoadCounter::Pop()
{
    if (!loaded_.empty() && loaded_.back().first == depth_) {
        load_ -= loaded_.back().second;
        loaded_.pop_back();
    }
    if (depth_)
        --depth_;
}

// Reads the encoding name out of the XML declaration that starts a
// document, a character at a time, by the declaration's grammar.
class EncodingDeclaration {
public:
    // Takes the next character; false once the name is read or the
    // document has no such declaration.
    bool Feed(char32_t c);
    // Empty when there is none.
    std::string Encoding() const { return done_ ? encoding_ : std::string(); }
    // The characters up to the quote that ends the name: libxml2 reads what
    // follows in that encoding.
    std::size_t Length() const { return length_; }

private:
    enum Kind { Literal, Spaces, SomeSpace, Value, Name };
    struct Step {
        Kind kind;
        const char* literal;
    };
    // <?xml version = "..." encoding = "name"
    static constexpr Step kSteps[] = {
        {Literal, "<?xml"}, {SomeSpace, nullptr}, {Literal, "version"},  {Spaces, nullptr}, {Literal, "="},
        {Spaces, nullptr},  {Value, nullptr},     {SomeSpace, nullptr},  {Literal, "encoding"},
        {Spaces, nullptr},  {Literal, "="},       {Spaces, nullptr},     {Name, nullptr},
    };
    // No encoding has a longer name; libxml2 would find none by it.
    static constexpr std::size_t kMaxName = 64;

    bool Advance(char32_t c);

    std::size_t step_ = 0;
    std::size_t at_ = 0;  // characters of the step read
    char32_t quote_ = 0;
    std::string encoding_;
    std::size_t length_ = 0;
    bool done_ = false;
};

bool EncodingDeclaration::Feed(char32_t c)
{
    ++length_;
    return Advance(c);
}

bool EncodingDeclaration::Advance(char32_t c)
{
    for (;;) {
        const Step& step = kSteps[step_];
        switch (step.kind) {
        case Literal:
            if (c != static_cast<unsigned char>(step.literal[at_]))
                return false;
            if (step.literal[++at_] == '\0') {
                ++step_;
                at_ = 0;
            }
            return true;
        case Spaces:
        case SomeSpace:
            if (IsSpace(c)) {
                ++at_;
                return true;
            }
            if (step.kind == SomeSpace && at_ == 0)
                return false;
            ++step_;
            at_ = 0;
            continue;  // the character belongs to the next step
        case Value:
        case Name:
            if (at_++ == 0) {
                quote_ = c;
                return c == '"' || c == '\'';
            }
            if (c == quote_) {
                if (step.kind == Name) {
                    done_ = true;
                    return false;
                }
                ++step_;
                at_ = 0;
            } else if (step.kind == Name) {
                if (encoding_.size() == kMaxName || c >= 0x80)
                    return false;
                encoding_ += static_cast<char>(c);
            }
            return true;
        }
        return false;
    }
}

// How libxml2 reads a document as its first bytes tell: in code units of one
// width, after a byte order mark (the characters of markup are units of their
// own), or EBCDIC.
struct Layout {
    std::size_t skip;
    std::size_t width;
    bool bigEndian;
    bool ebcdic;
};

bool StartsWith(const std::string& document, const char* bytes, std::size_t n)
{
    return document.size() >= n && document.compare(0, n, bytes, n) == 0;
}

Layout LayoutOf(const std::string& document)
{
    if (StartsWith(document, "\0\0\0<", 4))
        return {0, 4, true, false};
    if (StartsWith(document, "<\0\0\0", 4))
        return {0, 4, false, false};
    if (StartsWith(document, "\x4C\x6F\xA7\x94", 4))  // "<?xm" in EBCDIC
        return {0, 1, false, true};
    if (StartsWith(document, "\0<\0?", 4))
        return {0, 2, true, false};
    if (StartsWith(document, "<\0?\0", 4))
        return {0, 2, false, false};
    if (StartsWith(document, "\xEF\xBB\xBF", 3))
        return {3, 1, false, false};
    if (StartsWith(document, "\xFE\xFF", 2))
        return {2, 2, true, false};
    if (StartsWith(document, "\xFF\xFE", 2))
        return {2, 2, false, false};
    // UTF-8, or an encoding that writes the characters of markup as UTF-8 does.
    return {0, 1, false, false};
}

// Feeds the document as iconv reads it from encoding, from the byte at
// offset, as UTF-8 a byte at a time (markup is ASCII), up to the first byte
// it cannot convert: libxml2 reads every encoding it has no code of its own
// for through iconv, and stops there too.
template <typename Sink>
void ReadConverted(const std::string& document, std::size_t offset, const std::string& encoding, Sink&& sink)
{
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1) || offset > document.size())
        return;
    char* in = const_cast<char*>(document.data()) + offset;
    std::size_t inLeft = document.size() - offset;
    std::vector<char> block(1 << 16);
    for (bool going = true; going;) {
        char* out = block.data();
        std::size_t outLeft = block.size();
        const bool stuck = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) &&
                           errno != E2BIG;
        for (const char* c = block.data(); going && c < out; ++c)
            going = sink(static_cast<unsigned char>(*c));
        going = going && !stuck && inLeft > 0;
    }
    iconv_close(converter);
}

template <typename Sink>
void ReadAsWritten(const std::string& document, const Layout& layout, Sink&& sink)
{
    if (layout.ebcdic) {
        // How libxml2 reads an EBCDIC document up to the code page its
        // declaration names.
        ReadConverted(document, 0, "EBCDIC-US", sink);
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(document.data());
    for (std::size_t i = layout.skip; i + layout.width <= document.size(); i += layout.width) {
        char32_t unit = 0;
        for (std::size_t k = 0; k < layout.width; ++k)
            unit |= static_cast<char32_t>(bytes[i + k]) << (8 * (layout.bigEndian ? layout.width - 1 - k : k));
        if (!sink(unit))
            return;
    }
}

bool IsUtf8(const std::string& encoding)
{
    return strcasecmp(encoding.c_str(), "UTF-8") == 0 || strcasecmp(encoding.c_str(), "UTF8") == 0;
}

}  // namespace

// libxml2 reads a document as its first bytes tell and, where its
// declaration names an encoding, reads on in that one after the name. Both
// readings are counted: the load libxml2 meets is one of the two.
bool AttributeLoadExceeds(const std::string& document, std::size_t limit)
{
    const Layout layout = LayoutOf(document);
    LoadCounter asWritten(limit);
    ReadAsWritten(document, layout, [&asWritten](char32_t c) { return asWritten.Feed(c); });
    if (asWritten.Exceeded())
        return true;
    EncodingDeclaration declaration;
    ReadAsWritten(document, layout, [&declaration](char32_t c) { return declaration.Feed(c); });
    const std::string encoding = declaration.Encoding();
    if (encoding.empty() || IsUtf8(encoding))
        return false;
    LoadCounter asDeclared(limit);
    ReadConverted(document, layout.skip + declaration.Length() * layout.width, encoding,
                  [&asDeclared](char32_t c) { return asDeclared.Feed(c); });
    return asDeclared.Exceeded();
}
