#include "tgi/XmlAttributeLoad.h"

#include <utility>
#include <vector>

namespace {

// Follows the markup of a document a byte at a time (no byte of another
// character in UTF-8 is one of markup), as XML splits it into tags, comments,
// processing instructions and CDATA sections, and keeps the attribute load
// of the open elements. Past a fault of the document the count may go
// astray: libxml2 reads nothing past the first one.
class LoadCounter {
public:
    explicit LoadCounter(std::size_t limit) : limit_(limit) {}

    // Takes the next byte; false once there is nothing more to count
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

}  // namespace

bool AttributeLoadExceeds(std::string_view text, std::size_t limit)
{
    LoadCounter counter(limit);
    for (const char c : text)
        if (!counter.Feed(static_cast<unsigned char>(c)))
            break;
    return counter.Exceeded();
}
