// The value types and reply-text conversions of the TGI link.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "tgi/InvokeResult.h"
#include "tgi/TgiIdList.h"
#include "tgi/TgiReplyText.h"
#include "tgi/Vlnv.h"

namespace {

// The empty text reads as INT_MAX, while text with no leading number, such as "abc" or a lone
// blank, reads as 0. Leading blanks and a sign are taken, and reading stops at the first
// non-digit, so "12abc" gives 12.
TEST(TgiIntFromText, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", INT_MAX},      {"42", 42},       {" -7", -7},  {"12abc", 12},        {"abc", 0},
        {"0", 0},           {"+5", 5},        {" ", 0},     {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Beyond 32 bits the value saturates instead of wrapping.
        {"99999999999", INT_MAX},             {"-99999999999", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TgiIntFromText(c.text), c.expected) << '"' << c.text << '"';
}

// Runs of delimiters yield no empty pieces. Only ';' splits here, so the blank and the comma stay
// inside "y z,w".
TEST(SplitOnDelimiters, GivesTheRunsBetweenDelimiters)
{
    const struct {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"a;b", {"a", "b"}}, {";a;;b;", {"a", "b"}}, {";;;", {}}, {"", {}}, {"abc", {"abc"}},
        {"x;y z,w", {"x", "y z,w"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        SplitOnDelimiters(c.text, pieces, ";");
        EXPECT_EQ(pieces, c.expected) << c.text;
    }
}

// The output vector is appended to, not cleared, and every character of the delimiter text splits.
TEST(SplitOnDelimiters, AppendsAndTakesAnyDelimiterCharacter)
{
    std::vector<std::string> pieces{"kept"};
    SplitOnDelimiters("a:b;c", pieces, ";:");
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "a", "b", "c"}));
}

// A reply whose first word starts, in any case, with "warning" gives 2 and with "error" gives 3,
// so "errors" counts. Shorter words like "warn" or "err", a leading blank, or an empty reply give
// 1. In every case the message is the reply unchanged.
TEST(InvokeResult, ClassesTheReplyByItsFirstWord)
{
    const struct {
        const char* reply;
        int code;
    } cases[] = {
        {"WaRnInG: depth", 2}, {"warning", 2}, {"ERROR in request", 3}, {"errors", 3}, {"warn", 1},
        {"done", 1},           {"", 1},        {" warning", 1},         {"err", 1},
    };
    for (const auto& c : cases) {
        const InvokeResult result = InvokeResultFromReply(c.reply);
        EXPECT_EQ(result.code, c.code) << c.reply;
        EXPECT_EQ(result.message, c.reply);
    }
    EXPECT_EQ(InvokeResult().message, "");
}

TEST(TgiFlagFromText, AcceptsOnlyTheExactWord)
{
    EXPECT_TRUE(TgiFlagFromText("true"));
    for (const char* text : {"True", "TRUE", "true ", "", "1", "yes"})
        EXPECT_FALSE(TgiFlagFromText(text)) << text;
}

// No escaping is done, so a colon inside a part ("a:b") cannot be told apart from a separator, and
// an empty Vlnv writes four colons.
TEST(WriteVlnvId, EndsEveryPartWithAColonUnescaped)
{
    std::ostringstream out;
    WriteVlnvId(out, Vlnv("Varrow", "Blockwright", "vzrgeno", "1.0"));
    EXPECT_EQ(out.str(), "Varrow:Blockwright:vzrgeno:1.0:");
    std::ostringstream empty;
    WriteVlnvId(empty, Vlnv());
    EXPECT_EQ(empty.str(), "::::");
    std::ostringstream odd;
    WriteVlnvId(odd, Vlnv("a:b", "<&>", ";", ""));
    EXPECT_EQ(odd.str(), "a:b:<&>:;::");
}

// The list refers to the array instead of copying it, so a change to texts[0] shows through the
// copied handle.
TEST(TgiIdList, IteratesOverTheArrayItRefersTo)
{
    std::string texts[] = {"id1", "", "id3"};
    soapStringArrayType array{texts, 3};
    const TgiIdList list(&array);
    const TgiIdList copy = list;
    std::vector<std::string> seen(StringArrayBegin(copy), StringArrayEnd(copy));
    EXPECT_EQ(seen, (std::vector<std::string>{"id1", "", "id3"}));
    EXPECT_EQ(copy.size(), 3u);
    texts[0] = "changed";  // a copy of the handle shares the texts
    EXPECT_EQ(*copy.begin(), "changed");
}

// A null element array or a negative size both give an empty list, and a default list begins at
// nullptr.
TEST(TgiIdList, WithoutAUsableArrayIsEmpty)
{
    soapStringArrayType noTable{nullptr, 5};
    std::string one[] = {"x"};
    soapStringArrayType negative{one, -1};
    for (const TgiIdList& list : {TgiIdList(), TgiIdList(&noTable), TgiIdList(&negative)}) {
        EXPECT_EQ(StringArrayBegin(list), StringArrayEnd(list));
        EXPECT_TRUE(list.empty());
        for (const std::string& id : list)
            ADD_FAILURE() << "unexpected element " << id;
    }
    EXPECT_EQ(StringArrayBegin(TgiIdList()), nullptr);
}

}  // namespace
