#include "tgi/InvokeResult.h"

#include <cctype>

namespace {

// Whether text begins with word, letter case ignored in text (word is lower case).
bool BeginsWithWord(const std::string& text, const char* word)
{
    std::size_t i = 0;
    for (; word[i]; ++i) {
        if (i >= text.size())
            return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    }
    return true;
}

}  // namespace

InvokeResult InvokeResultFromReply(const std::string& reply)
{
    InvokeResult result;
    result.message = reply;
    if (BeginsWithWord(reply, "warning"))
        result.code = InvokeResult::Warning;
    else if (BeginsWithWord(reply, "error"))
        result.code = InvokeResult::Error;
    return result;
}
