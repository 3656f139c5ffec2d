#include "tgi/XmlReader.h"

#include <cctype>
#include <cstring>

#include "tgi/XmlChars.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool EqualNoCase(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The value of pseudo-attribute name in an XML declaration, or "".
std::string DeclarationValue(const std::string& declaration, const char* name)
{
    const std::size_t at = declaration.find(name);
    if (at == std::string::npos)
        return std::string();
    std::size_t p = at + std::strlen(name);
    while (p < declaration.size() && (IsBlank(declaration[p]) || declaration[p] == '='))
        ++p;
    if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\''))
        return std::string();
    const std::size_t end = declaration.find(declaration[p], p + 1);
    return end == std::string::npos ? std::string() : declaration.substr(p + 1, end - p - 1);
}

}  // namespace

XmlReader::XmlReader(const std::string& document, std::function<void(const std::string&)> declared)
    : data_(document.data()), size_(document.size()), declared_(std::move(declared))
{
    bindings_.emplace_back("xml", "http://www.w3.org/XML/1998/namespace");
    if (StartsWith("\xEF\xBB\xBF"))
        pos_ = 3;
    if (!ReadDeclaration())
        failed_ = true;
}

// The XML declaration, if any: only UTF-8 (or its ASCII subset) and
// ISO-8859-1, which is turned into UTF-8 here, are read.
bool XmlReader::ReadDeclaration()
{
    if (!StartsWith("<?xml") || pos_ + 5 >= size_ || !IsBlank(data_[pos_ + 5]))
        return true;
    const char* end = static_cast<const char*>(memmem(data_ + pos_, size_ - pos_, "?>", 2));
    if (!end)
        return false;
    const std::string declaration(data_ + pos_, end);
    pos_ = static_cast<std::size_t>(end + 2 - data_);
    const std::string encoding = DeclarationValue(declaration, "encoding");
    if (encoding.empty() || EqualNoCase(encoding, "UTF-8") || EqualNoCase(encoding, "US-ASCII"))
        return true;
    if (!EqualNoCase(encoding, "ISO-8859-1") && !EqualNoCase(encoding, "latin1"))
        return false;
    for (std::size_t i = pos_; i < size_; ++i)
        AppendUtf8(latin_, static_cast<unsigned char>(data_[i]));
    data_ = latin_.data();
    size_ = latin_.size();
    pos_ = 0;
    return true;
}

XmlReader::Event XmlReader::Fail()
{
    failed_ = true;
    return Error;
}

bool XmlReader::StartsWith(const char* text) const
{
    const std::size_t n = std::strlen(text);
    return size_ - pos_ >= n && std::memcmp(data_ + pos_, text, n) == 0;
}

bool XmlReader::SkipPast(const char* terminator)
{
    const std::size_t n = std::strlen(terminator);
    const void* at = memmem(data_ + pos_, size_ - pos_, terminator, n);
    if (!at)
        return false;
    pos_ = static_cast<std::size_t>(static_cast<const char*>(at) - data_) + n;
    return true;
}

void XmlReader::SkipBlanks()
{
    while (!AtEnd() && IsBlank(data_[pos_]))
        ++pos_;
}

bool XmlReader::ReadName(std::string& name)
{
    const std::size_t start = pos_;
    while (!AtEnd()) {
        const char c = data_[pos_];
        if (IsBlank(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'' || c == '&' ||
            c == ';')
            break;
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        ++pos_;
    }
    name.assign(data_ + start, pos_ - start);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '-' || name[0] == '.' ||
        name[0] == ':' || name.back() == ':')
        return false;
    const std::size_t colon = name.find(':');
    return colon == std::string::npos || name.find(':', colon + 1) == std::string::npos;
}

// One reference after "&": a predefined entity, or a decimal or hexadecimal
// character reference of any length that names a character of XML 1.0.
bool XmlReader::ReadReference(std::string& out)
{
    ++pos_;
    if (!AtEnd() && data_[pos_] == '#') {
        ++pos_;
        const bool hex = !AtEnd() && data_[pos_] == 'x';
        if (hex)
            ++pos_;
        unsigned long code = 0;
        std::size_t digits = 0;
        for (; !AtEnd() && data_[pos_] != ';'; ++pos_, ++digits) {
            const char c = data_[pos_];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
            if (code > 0x10FFFF)
                return false;
        }
        if (AtEnd() || digits == 0 || !IsXmlChar(code))
            return false;
        ++pos_;
        AppendUtf8(out, code);
        return true;
    }
    static const struct {
        const char* name;
        char c;
    } kEntities[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
    for (const auto& entity : kEntities) {
        if (StartsWith(entity.name)) {
            pos_ += std::strlen(entity.name);
            out += entity.c;
            return true;
        }
    }
    return false;  // no document type, so no other entity is defined
}

// Character data up to stop ('<' in content, the quote in an attribute value),
// with line ends normalised, and blanks too in an attribute value.
bool XmlReader::ReadChars(std::string& out, char stop, bool attribute)
{
    while (!AtEnd() && data_[pos_] != stop) {
        const char c = data_[pos_];
        if (c == '&') {
            if (!ReadReference(out))
                return false;
        } else if (c == '<') {
            return false;  // only in an attribute value
        } else if (c == '\r' || (attribute && IsBlank(c))) {
            if (c == '\r' && pos_ + 1 < size_ && data_[pos_ + 1] == '\n')
                ++pos_;
            out += attribute ? ' ' : '\n';
            ++pos_;
        } else {
            const std::size_t length = XmlCharLength(reinterpret_cast<const unsigned char*>(data_ + pos_), size_ - pos_);
            if (!length)
                return false;
            out.append(data_ + pos_, length);
            pos_ += length;
        }
    }
    return true;
}

bool XmlReader::Resolve(const std::string& qname, bool element, std::string& uri, std::string& local) const
{
    const std::size_t colon = qname.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
    local = colon == std::string::npos ? qname : qname.substr(colon + 1);
    uri.clear();
    if (prefix.empty() && !element)
        return true;  // an attribute without prefix belongs to no namespace
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->first == prefix) {
            uri = it->second;
            return prefix.empty() || !uri.empty();
        }
    }
    return prefix.empty();
}

bool XmlReader::ResolveQName(const std::string& qname, std::string& uri, std::string& local) const
{
    return Resolve(qname, true, uri, local) && !local.empty();
}

XmlReader::Event XmlReader::ReadStartTag()
{
    if (open_.empty() && rootSeen_)
        return Fail();  // a second root
    ++pos_;
    std::string qname;
    if (!ReadName(qname))
        return Fail();
    const std::size_t scope = bindings_.size();
    std::vector<std::pair<std::string, std::string>> raw;  // attribute name, value
    for (;;) {
        const std::size_t before = pos_;
        SkipBlanks();
        if (AtEnd())
            return Fail();
        if (data_[pos_] == '>' || StartsWith("/>"))
            break;
        if (pos_ == before)
            return Fail();  // attributes must be separated by blanks
        std::string name, value;
        if (!ReadName(name))
            return Fail();
        SkipBlanks();
        if (AtEnd() || data_[pos_] != '=')
            return Fail();
        ++pos_;
        SkipBlanks();
        if (AtEnd() || (data_[pos_] != '"' && data_[pos_] != '\''))
            return Fail();
        const char quote = data_[pos_++];
        if (!ReadChars(value, quote, true) || AtEnd())
            return Fail();
        ++pos_;
        for (const auto& seen : raw)
            if (seen.first == name)
                return Fail();
        if (name == "xmlns" || name.compare(0, 6, "xmlns:") == 0) {
            bindings_.emplace_back(name.size() > 5 ? name.substr(6) : std::string(), value);
            if (declared_)
                declared_(value);
        } else {
            raw.emplace_back(std::move(name), std::move(value));
        }
    }
    const bool empty = data_[pos_] == '/';
    pos_ += empty ? 2 : 1;

    Open element{qname, std::string(), std::string(), scope};
    if (!Resolve(qname, true, element.uri, element.local))
        return Fail();
    attributes_.clear();
    for (auto& attribute : raw) {
        Attribute resolved;
        if (!Resolve(attribute.first, false, resolved.uri, resolved.local))
            return Fail();
        resolved.value = std::move(attribute.second);
        attributes_.push_back(std::move(resolved));
    }
    local_ = element.local;
    uri_ = element.uri;
    open_.push_back(std::move(element));
    rootSeen_ = true;
    pendingEnd_ = empty;
    return StartTag;
}

XmlReader::Event XmlReader::ReadEndTag()
{
    pos_ += 2;
    std::string qname;
    if (!ReadName(qname))
        return Fail();
    SkipBlanks();
    if (AtEnd() || data_[pos_] != '>' || open_.empty() || open_.back().qname != qname)
        return Fail();
    ++pos_;
    pendingEnd_ = true;
    return Next();
}

XmlReader::Event XmlReader::Next()
{
    if (failed_)
        return Error;
    if (pendingEnd_) {
        pendingEnd_ = false;
        local_ = open_.back().local;
        uri_ = open_.back().uri;
        bindings_.resize(open_.back().bindings);
        open_.pop_back();
        attributes_.clear();
        return EndTag;
    }
    for (;;) {
        if (AtEnd())
            return open_.empty() && rootSeen_ ? End : Fail();
        if (data_[pos_] != '<') {
            text_.clear();
            if (!ReadChars(text_, '<', false))
                return Fail();
            if (!open_.empty())
                return Text;
            for (const char c : text_)
                if (!IsBlank(c))
                    return Fail();  // character data outside the root
            continue;
        }
        if (StartsWith("<?")) {
            if (!SkipPast("?>"))
                return Fail();
        } else if (StartsWith("<!--")) {
            if (!SkipPast("-->"))
                return Fail();
        } else if (StartsWith("<![CDATA[")) {
            if (open_.empty())
                return Fail();
            pos_ += 9;
            const void* end = memmem(data_ + pos_, size_ - pos_, "]]>", 3);
            if (!end)
                return Fail();
            const std::string raw(data_ + pos_, static_cast<const char*>(end));
            pos_ += raw.size() + 3;
            text_.clear();
            for (std::size_t i = 0; i < raw.size();) {
                if (raw[i] == '\r') {
                    text_ += '\n';
                    i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
                    continue;
                }
                const std::size_t length = XmlCharLength(reinterpret_cast<const unsigned char*>(raw.data() + i), raw.size() - i);
                if (!length)
                    return Fail();
                text_.append(raw, i, length);
                i += length;
            }
            return Text;
        } else if (StartsWith("<!")) {
            return Fail();  // a document type or other declaration: not read
        } else if (StartsWith("</")) {
            return ReadEndTag();
        } else {
            return ReadStartTag();
        }
    }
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
