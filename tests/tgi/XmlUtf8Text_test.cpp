// One encoding for a document, decided from its first bytes and its
// declaration, and its characters in UTF-8.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "EncodedText.h"
#include "tgi/TgiclientGsoapImpl.h"
#include "tgi/XmlUtf8Text.h"

namespace {

// Builds an ASCII XML declaration naming the encoding; where a case is readable, the expected
// UTF-8 text starts with this same declaration, because the text keeps the declaration and drops
// only a byte order mark.
std::string Declared(const char* encoding)
{
    return "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\"?>";
}

// Every readable case must come out as this UTF-8 body; its one two-byte character shows that
// single-byte, UTF-16 and UCS-4 input is rewritten into UTF-8 and not passed through.
const std::string kBody = "<r a=\"\xC3\xA9\">x</r>";  // "é"

TEST(XmlUtf8Text, DecidesTheEncodingFromTheFirstBytesThenTheDeclaration)
{
    // The same body in ISO-8859-1, where the accented letter is the single byte 0xE9; once read,
    // it must grow to kBody's two bytes behind the unchanged declaration.
    const std::string latin1 = Declared("ISO-8859-1") + "<r a=\"\xE9\">x</r>";
    // The refused cases cover first bytes whose family differs from the declared one, a byte order
    // mark naming another encoding, declared names the reader turns away, and the UCS-4 byte order
    // 2143.
    const struct {
        const char* what;
        std::string document;
        std::string text;  // empty: refused
    } cases[] = {
        {"UTF-8 undeclared", kBody, kBody},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + Declared("utf-8") + kBody, Declared("utf-8") + kBody},
        {"ISO-8859-1", latin1, Declared("ISO-8859-1") + kBody},
        {"UTF-16LE with a mark", "\xFF\xFE" + Encoded(Declared("UTF-16") + kBody, "UTF-16LE"),
         Declared("UTF-16") + kBody},
        {"UTF-16BE with a mark", "\xFE\xFF" + Encoded(Declared("UTF-16") + kBody, "UTF-16BE"),
         Declared("UTF-16") + kBody},
        {"UTF-16LE without a mark", Encoded(Declared("UTF-16") + kBody, "UTF-16LE"), Declared("UTF-16") + kBody},
        {"UTF-16BE without a mark", Encoded(Declared("UTF-16") + kBody, "UTF-16BE"), Declared("UTF-16") + kBody},
        {"UTF-16BE with a mark, undeclared", "\xFE\xFF" + Encoded(kBody, "UTF-16BE"), kBody},
        {"UTF-16LE with a mark, declared so", "\xFF\xFE" + Encoded(Declared("UTF-16LE") + kBody, "UTF-16LE"),
         Declared("UTF-16LE") + kBody},
        {"UCS-4BE with a mark",
         std::string("\0\0\xFE\xFF", 4) + Encoded(Declared("ISO-10646-UCS-4") + kBody, "UCS-4BE"),
         Declared("ISO-10646-UCS-4") + kBody},
        {"UCS-4LE undeclared", Encoded(kBody, "UCS-4LE"), kBody},
        {"EBCDIC", Encoded(Declared("IBM500") + kBody, "IBM500"), Declared("IBM500") + kBody},
        // The first bytes' family against the declaration's.
        {"UTF-16 declaring ISO-8859-1", Encoded(Declared("ISO-8859-1"), "UTF-16LE") + "<r/>", ""},
        {"UTF-16 declaring UTF-7", Encoded(Declared("UTF-7"), "UTF-16BE") + "<r/>", ""},
        {"UTF-16BE with a mark declaring UTF-16LE", "\xFE\xFF" + Encoded(Declared("UTF-16LE") + kBody, "UTF-16BE"),
         ""},
        {"UCS-4 declaring UTF-16", Encoded(Declared("UTF-16") + kBody, "UCS-4LE"), ""},
        {"ASCII declaring UTF-16", Declared("UTF-16") + "<r/>", ""},
        {"ASCII declaring UTF-16LE", Declared("UTF-16LE") + "<r/>", ""},
        {"ASCII declaring EBCDIC", Declared("IBM037") + "<r/>", ""},
        {"EBCDIC declaring ISO-8859-1", Encoded(Declared("ISO-8859-1"), "IBM037") + "<r/>", ""},
        {"a UTF-8 mark declaring ISO-8859-1", "\xEF\xBB\xBF" + latin1, ""},
        {"a UTF-8 mark declaring UTF-7", "\xEF\xBB\xBF" + Declared("UTF-7") + "<r/>", ""},
        // No encoding at all.
        {"an unknown encoding", Declared("X-NO-SUCH-ENCODING") + "<r/>", ""},
        // Encodings whose converter changes the text, by each of their names;
        // "\x87\xA7" is TSCII for U+0B95 U+0BCD U+0BB7 U+0BC7, "\xA4\xF7" and
        // "\x82\xF5" are U+304B U+309A in EUC-JISX0213 and Shift_JISX0213.
        {"TSCII", Declared("TSCII") + "<r>\x87\xA7</r>", ""},
        {"TSCII in small letters", Declared("tscii") + "<r>x</r>", ""},
        {"EUC-JISX0213", Declared("EUC-JISX0213") + "<r>\xA4\xF7</r>", ""},
        {"Shift_JISX0213", Declared("Shift_JISX0213") + "<r>\x82\xF5</r>", ""},
        {"SHIFTJISX0213", Declared("SHIFTJISX0213") + "<r>\x82\xF5</r>", ""},
        {"ShiftJISX0213", Declared("ShiftJISX0213") + "<r>x</r>", ""},
        {"a name that is none", Declared("ISO-8859-1//TRANSLIT") + "<r/>", ""},
        {"an empty name", Declared("") + "<r/>", ""},
        {"UCS-4 in the order 2143", std::string("\0\0<\0", 4) + "<r/>", ""},
    };
    // Readability, text and wholeness agree in every case here: a refused document gives an empty
    // text and is not whole, and an accepted one gives its whole expected text.
    for (const auto& c : cases) {
        // The bound is on the UTF-8 text, and these documents are tiny beside kMaxReplyBytes, so
        // size plays no part in any of these cases.
        const XmlUtf8Text text(c.document, kMaxReplyBytes);
        EXPECT_EQ(text.Readable(), !c.text.empty()) << c.what;
        EXPECT_EQ(std::string(text.Text()), c.text) << c.what;
        EXPECT_EQ(text.Whole(), !c.text.empty()) << c.what;
    }
}

// Bytes that are no character in the decided encoding end the text without refusing the document:
// Readable stays true, Text holds what came before them, and Whole turns false.
TEST(XmlUtf8Text, EndsAtTheFirstBytesThatAreNoCharacter)
{
    const struct {
        const char* what;
        std::string document;
        // The converted prefix before the first bad bytes, without the leading byte order mark;
        // after a second mark that prefix is empty.
        std::string text;
    } cases[] = {
        {"UTF-8 that is none", "<r>a\xC3(</r>", "<r>a"},
        {"an overlong form", "<r>a\xC0\xBC</r>", "<r>a"},
        {"U+0000 in UTF-8", std::string("<r>a\0</r>", 9), "<r>a"},
        {"U+0000 in UTF-16", "\xFF\xFE" + Encoded("<r>a", "UTF-16LE") + std::string("\0\0", 2), "<r>a"},
        {"a code unit cut off", "\xFF\xFE" + Encoded("<r>a", "UTF-16LE") + "<", "<r>a"},
        {"a lone surrogate", "\xFE\xFF" + Encoded("<r>a", "UTF-16BE") + "\xDC\x00", "<r>a"},
        {"a byte US-ASCII has not", Declared("US-ASCII") + "<r>a\xFF</r>", Declared("US-ASCII") + "<r>a"},
        {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", ""},
        {"a second byte order mark in UTF-16", "\xFF\xFE" + Encoded("\xEF\xBB\xBF<r/>", "UTF-16LE"), ""},
        {"ISO-2022-JP that is none", Declared("ISO-2022-JP") + "<r>a\x1B$B\xC3\xA9</r>",
         Declared("ISO-2022-JP") + "<r>a"},
    };
    for (const auto& c : cases) {
        const XmlUtf8Text text(c.document, kMaxReplyBytes);
        // Readable even where the prefix is empty, as with a second byte order mark, so an empty
        // text is not a refusal here.
        EXPECT_TRUE(text.Readable()) << c.what;
        EXPECT_EQ(std::string(text.Text()), c.text) << c.what;
        EXPECT_FALSE(text.Whole()) << c.what;
    }
}

// Bounds the UTF-8 text, not the document's bytes: a byte order mark does not count, a Latin-1
// byte that becomes two UTF-8 bytes counts twice, and a text over the bound is refused outright
// rather than cut short.
TEST(XmlUtf8Text, HoldsItsTextInUtf8ToTheBound)
{
    // BIG5-HKSCS writes U+00CA U+0304, 4 bytes of UTF-8, as the two bytes 0x88 0x62.
    const std::string pair = Declared("BIG5-HKSCS") + "<r>\x88\x62</r>";
    // The expected text of pair: its two BIG5-HKSCS bytes become four UTF-8 bytes, so the bound
    // that just fits is two bytes above the document's own size.
    const std::string pairText = Declared("BIG5-HKSCS") + "<r>\xC3\x8A\xCC\x84</r>";
    const std::string latin1 = Declared("ISO-8859-1") + "<r a=\"\xE9\">x</r>";
    const std::string latin1Text = Declared("ISO-8859-1") + kBody;
    // A US-ASCII document with 0xFF early and a thousand characters after it; only asciiText, the
    // part before 0xFF, is measured against the bound, so a bound of its size still reads the
    // document.
    const std::string ascii = Declared("US-ASCII") + "<r>a\xFF" + std::string(1000, 'x') + "</r>";
    const std::string asciiText = Declared("US-ASCII") + "<r>a";
    // The same shape undeclared, read as UTF-8, where 0xFF starts no character; "<r>a" is four
    // bytes, so a bound of 4 reads it and a bound of 3 refuses it.
    const std::string utf8 = "<r>a\xFF" + std::string(1000, 'x') + "</r>";
    const struct {
        const char* what;
        std::string document;
        // Bytes of UTF-8 text allowed; passed to the constructor in place of kMaxReplyBytes.
        std::size_t maxBytes;
        std::string text;  // empty: refused
        // Whether Whole must hold; a text cut at bytes that are no character is readable yet not
        // whole.
        bool whole;
    } cases[] = {
        {"UTF-8 at the bound", kBody, kBody.size(), kBody, true},
        {"UTF-8 a byte over", kBody, kBody.size() - 1, "", false},
        {"UTF-8 with a byte order mark at the bound", "\xEF\xBB\xBF" + kBody, kBody.size(), kBody, true},
        {"ISO-8859-1 at the bound", latin1, latin1Text.size(), latin1Text, true},
        // Its bytes fit; its text, where "é" takes two, does not.
        {"ISO-8859-1 a byte over", latin1, latin1.size(), "", false},
        {"BIG5-HKSCS at the bound", pair, pairText.size(), pairText, true},
        {"BIG5-HKSCS a byte over", pair, pairText.size() - 1, "", false},
        {"BIG5-HKSCS over inside the pair's characters", pair, (Declared("BIG5-HKSCS") + "<r>").size() + 2, "",
         false},
        // Only what comes before the first bytes that are no character counts,
        // whatever the encoding.
        {"bytes that are no character before the bound", ascii, asciiText.size(), asciiText, false},
        {"UTF-8 that is none before the bound", utf8, 4, "<r>a", false},
        {"UTF-8 over before bytes that are no character", utf8, 3, "", false},
        // 6 MiB that would be 18 MiB of UTF-8 (U+2500).
        {"a KOI8-R reply of 6 MiB at the reply's cap",
         Declared("KOI8-R") + "<r>" + std::string(6u << 20, '\x80') + "</r>", kMaxReplyBytes, "", false},
    };
    for (const auto& c : cases) {
        const XmlUtf8Text text(c.document, c.maxBytes);
        EXPECT_EQ(text.Readable(), !c.text.empty()) << c.what;
        // A text that went on past its bound would be too long to show.
        EXPECT_EQ(text.Text().size(), c.text.size()) << c.what;
        // Contents are compared only when the lengths agree, so a text of the wrong length is
        // reported once by its size and never printed.
        if (text.Text().size() == c.text.size()) {
            EXPECT_EQ(std::string(text.Text()), c.text) << c.what;
        }
        EXPECT_EQ(text.Whole(), c.whole) << c.what;
    }
}

}  // namespace
