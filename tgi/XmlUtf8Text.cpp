#include "tgi/XmlUtf8Text.h"

#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/PlainText.h"
#include "base/TextBytes.h"

namespace {

// What the first bytes of a document tell of its encoding.
struct FirstBytes {
    enum Family {
        AsciiBased,  // writes the characters of markup as ASCII does
        Units,       // UTF-16 or UCS-4: every character of markup one code unit
        Ebcdic,
        Unread,      // UCS-4 in an order of bytes nobody reads
    };
    Family family;
    std::size_t mark;      // bytes of the byte order mark
    std::size_t width;     // bytes of a code unit
    bool bigEndian;
    const char* encoding;  // unless a declaration names another of the family
};

bool Begins(const std::string& document, const char* bytes, std::size_t n)
{
    return StartsWith(document, std::string(bytes, n));
}

// A byte order mark, else the first characters "<" or "<?" as each family
// writes them; UTF-8 when they are none of these.
FirstBytes FirstBytesOf(const std::string& document)
{
    if (Begins(document, "\0\0\xFE\xFF", 4))
        return {FirstBytes::Units, 4, 4, true, "UCS-4BE"};
    if (Begins(document, "\xFF\xFE\0\0", 4))
        return {FirstBytes::Units, 4, 4, false, "UCS-4LE"};
    if (Begins(document, "\0\0\xFF\xFE", 4) || Begins(document, "\xFE\xFF\0\0", 4) ||
        Begins(document, "\0\0<\0", 4) || Begins(document, "\0<\0\0", 4))
        return {FirstBytes::Unread, 0, 4, false, ""};
    if (Begins(document, "\xFE\xFF", 2))
        return {FirstBytes::Units, 2, 2, true, "UTF-16BE"};
    if (Begins(document, "\xFF\xFE", 2))
        return {FirstBytes::Units, 2, 2, false, "UTF-16LE"};
    if (Begins(document, "\xEF\xBB\xBF", 3))
        return {FirstBytes::AsciiBased, 3, 1, false, "UTF-8"};
    if (Begins(document, "\0\0\0<", 4))
        return {FirstBytes::Units, 0, 4, true, "UCS-4BE"};
    if (Begins(document, "<\0\0\0", 4))
        return {FirstBytes::Units, 0, 4, false, "UCS-4LE"};
    if (Begins(document, "\0<\0?", 4))
        return {FirstBytes::Units, 0, 2, true, "UTF-16BE"};
    if (Begins(document, "<\0?\0", 4))
        return {FirstBytes::Units, 0, 2, false, "UTF-16LE"};
    if (Begins(document, "\x4C\x6F\xA7\x94", 4))  // "<?xm" in EBCDIC
        return {FirstBytes::Ebcdic, 0, 1, false, "IBM037"};
    return {FirstBytes::AsciiBased, 0, 1, false, "UTF-8"};
}

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads the XML declaration that may start a document, a character at a
// time, by its grammar, up to the quote that ends the encoding name.
class EncodingDeclaration {
public:
    enum Outcome { None, Named, BadName };

    // Takes the next character; false once the outcome is known.
    bool Feed(char32_t c);
    // None until a name is read whole.
    Outcome Result() const { return outcome_; }
    const std::string& Name() const { return name_; }
    // The characters read, up to the quote that ends the name: all ASCII.
    const std::string& Characters() const { return read_; }

private:
    enum Kind { Literal, Spaces, SomeSpace, Value, EncName };
    struct Step {
        Kind kind;
        const char* literal;
    };
    // <?xml version = "..." encoding = "name"
    static constexpr Step kSteps[] = {
        {Literal, "<?xml"}, {SomeSpace, nullptr}, {Literal, "version"},  {Spaces, nullptr}, {Literal, "="},
        {Spaces, nullptr},  {Value, nullptr},     {SomeSpace, nullptr},  {Literal, "encoding"},
        {Spaces, nullptr},  {Literal, "="},       {Spaces, nullptr},     {EncName, nullptr},
    };
    // No encoding has a longer name.
    static constexpr std::size_t kMaxName = 64;

    bool Advance(char32_t c);
    bool NameGoesOn(char32_t c);

    std::size_t step_ = 0;
    std::size_t at_ = 0;  // characters of the step read
    char32_t quote_ = 0;
    std::string name_;
    std::string read_;
    Outcome outcome_ = None;
};

bool EncodingDeclaration::Feed(char32_t c)
{
    if (!Advance(c))
        return false;
    read_ += static_cast<char>(c);
    return outcome_ != Named;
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
            if (at_++ == 0) {
                quote_ = c;
                return c == '"' || c == '\'';
            }
            if (c >= 0x80)
                return false;
            if (c == quote_) {
                ++step_;
                at_ = 0;
            }
            return true;
        case EncName:
            if (at_++ == 0) {
                quote_ = c;
                return c == '"' || c == '\'';
            }
            return NameGoesOn(c);
        }
        return false;
    }
}

// EncName: a letter, then letters, digits, ".", "_" and "-".
bool EncodingDeclaration::NameGoesOn(char32_t c)
{
    if (c == quote_) {
        outcome_ = name_.empty() ? BadName : Named;
        return outcome_ == Named;
    }
    const bool fits = IsLetter(c) || (!name_.empty() && ((c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'));
    if (!fits || name_.size() == kMaxName) {
        outcome_ = BadName;
        return false;
    }
    name_ += static_cast<char>(c);
    return true;
}

// An iconv converter from one encoding to UTF-8.
class ToUtf8 {
public:
    explicit ToUtf8(const char* encoding) : converter_(iconv_open("UTF-8", encoding)) {}
    ~ToUtf8()
    {
        if (Known())
            iconv_close(converter_);
    }
    ToUtf8(const ToUtf8&) = delete;
    ToUtf8& operator=(const ToUtf8&) = delete;

    enum Outcome {
        Whole,    // every byte converted
        Broken,   // up to the first bytes that are no character, or a character cut off at the end
        TooLong,  // out would take more than its bound
    };

    bool Known() const { return converter_ != reinterpret_cast<iconv_t>(-1); }
    // bytes as UTF-8 in out, of at most maxBytes; stops as soon as out
    // would take more.
    Outcome Convert(std::string_view bytes, std::size_t maxBytes, std::string& out);

private:
    iconv_t converter_;
};

ToUtf8::Outcome ToUtf8::Convert(std::string_view bytes, std::size_t maxBytes, std::string& out)
{
    out.clear();
    if (!Known())
        return Broken;
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    out.resize(std::min(bytes.size() + 16, maxBytes));
    std::size_t done = 0;
    Outcome outcome = Whole;
    // The input, then what a stateful encoding still holds.
    for (bool flushing = false;;) {
        char* to = out.data() + done;
        std::size_t toLeft = out.size() - done;
        const std::size_t status = flushing ? iconv(converter_, nullptr, nullptr, &to, &toLeft)
                                            : iconv(converter_, &in, &inLeft, &to, &toLeft);
        done = static_cast<std::size_t>(to - out.data());
        if (status != static_cast<std::size_t>(-1)) {
            if (flushing)
                break;
            flushing = true;
        } else if (errno != E2BIG) {
            outcome = Broken;
            break;
        } else if (out.size() == maxBytes) {
            // The next character does not fit in the bound.
            outcome = TooLong;
            break;
        } else {
            out.resize(std::min(2 * out.size(), maxBytes));
        }
    }
    out.resize(done);
    return outcome;
}

// Feeds the characters of the document's start, as its first bytes write
// them, to sink until it declines.
template <typename Sink>
void ReadStart(const std::string& document, const FirstBytes& first, Sink&& sink)
{
    if (first.family == FirstBytes::Ebcdic) {
        // The code pages agree on the characters of a declaration, one byte
        // each, all ASCII.
        ToUtf8 ebcdic(first.encoding);
        std::string character;
        for (std::size_t i = 0; i < document.size(); ++i) {
            if (ebcdic.Convert(std::string_view(document).substr(i, 1), 1, character) != ToUtf8::Whole ||
                character.size() != 1 || !sink(static_cast<unsigned char>(character[0])))
                return;
        }
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(document.data());
    for (std::size_t i = first.mark; i + first.width <= document.size(); i += first.width) {
        char32_t unit = 0;
        for (std::size_t k = 0; k < first.width; ++k)
            unit |= static_cast<char32_t>(bytes[i + k]) << (8 * (first.bigEndian ? first.width - 1 - k : k));
        if (!sink(unit))
            return;
    }
}

bool IsNamed(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* one : names)
        if (strcasecmp(name.c_str(), one) == 0)
            return true;
    return false;
}

bool IsUtf8(const std::string& name)
{
    return IsNamed(name, {"UTF-8", "UTF8"});
}

// Encodings whose converter in glibc cannot be trusted: TSCII writes wrong
// characters when its output fills in the middle of a byte that stands for
// several characters, the JIS X 0213 ones repeat the second character of a
// combining pair after a full output for ever. Every name iconv knows them by.
bool IsUntrusted(const std::string& name)
{
    return IsNamed(name, {"TSCII", "EUC-JISX0213", "SHIFT_JISX0213", "SHIFTJISX0213"});
}

// The width of the code unit of an encoding whose name leaves the order of
// its bytes to the byte order mark or the first bytes; 0 for other names.
std::size_t OrderFreeWidth(const std::string& name)
{
    if (IsNamed(name, {"UTF-16", "UTF16", "UCS-2", "UCS2", "ISO-10646-UCS-2"}))
        return 2;
    if (IsNamed(name, {"UTF-32", "UTF32", "UCS-4", "UCS4", "ISO-10646-UCS-4"}))
        return 4;
    return 0;
}

// The encoding the document is read in, empty when none can be: a declared
// one must read the declaration as the first bytes do.
std::string EncodingOf(const std::string& document, const FirstBytes& first, const EncodingDeclaration& declaration)
{
    if (first.family == FirstBytes::Unread || declaration.Result() == EncodingDeclaration::BadName)
        return std::string();
    if (declaration.Result() == EncodingDeclaration::None)
        return first.encoding;
    const std::string& name = declaration.Name();
    if (IsUntrusted(name))
        return std::string();
    if (const std::size_t width = OrderFreeWidth(name))
        return first.family == FirstBytes::Units && first.width == width ? first.encoding : std::string();
    if (first.family == FirstBytes::AsciiBased && first.mark)
        return IsUtf8(name) ? first.encoding : std::string();
    const std::string& characters = declaration.Characters();
    std::string read;
    ToUtf8 declared(name.c_str());
    const std::string_view start = std::string_view(document).substr(first.mark, characters.size() * first.width);
    const bool alike = declared.Convert(start, characters.size(), read) == ToUtf8::Whole && read == characters;
    return alike ? name : std::string();
}

// How many bytes from the start of text are strictly valid UTF-8, up to
// U+0000 too when nulEnds.
std::size_t Utf8Length(std::string_view text, bool nulEnds)
{
    std::size_t i = 0;
    char32_t code = 0;
    while (i < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte != 0 && byte < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = byte || !nulEnds ? StrictUtf8Length(text.substr(i), code) : 0;
        if (length == 0)
            break;
        i += length;
    }
    return i;
}

}  // namespace

XmlUtf8Text::XmlUtf8Text(const std::string& document, std::size_t maxBytes)
{
    const FirstBytes first = FirstBytesOf(document);
    EncodingDeclaration declaration;
    ReadStart(document, first, [&declaration](char32_t c) { return declaration.Feed(c); });
    const std::string encoding = EncodingOf(document, first, declaration);
    if (encoding.empty())
        return;
    const std::string_view bytes = std::string_view(document).substr(first.mark);
    bool converted = true;
    if (IsUtf8(encoding)) {
        // As a conversion would: what follows the first bytes that are no
        // character does not count.
        if (Utf8Length(bytes, false) > maxBytes)
            return;
        text_ = bytes;  // read as it stands
    } else {
        ToUtf8 converter(encoding.c_str());
        if (!converter.Known())
            return;
        const ToUtf8::Outcome outcome = converter.Convert(bytes, maxBytes, converted_);
        if (outcome == ToUtf8::TooLong) {
            std::string().swap(converted_);
            return;
        }
        converted = outcome == ToUtf8::Whole;
        text_ = converted_;
    }
    // A second byte order mark libxml2 would take for the first: XML has no
    // place for U+FEFF there.
    const std::size_t end = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 0 : Utf8Length(text_, true);
    whole_ = converted && end == text_.size();
    text_ = text_.substr(0, end);
    readable_ = true;
}
