// The strict reader the client reads its replies with, on its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "EncodedText.h"
#include "tgi/TgiclientGsoapImpl.h"
#include "tgi/XmlReader.h"

namespace {

TEST(XmlReader, GivesReferencesInValuesAndNamespaceNamesAsTheirCharacters)
{
    std::vector<std::string> declared;
    const std::string document =
        "<r xmlns='urn:a&amp;b' xmlns:p='urn:&#38;&#x26;' p:x='1&amp;2&amp;#38;&lt;' y='&quot;&apos;'/>";
    XmlReader reader(document, kMaxReplyBytes, [&declared](const std::string& uri) { declared.push_back(uri); });
    ASSERT_EQ(reader.Next(), XmlReader::StartTag);
    EXPECT_EQ(reader.Uri(), "urn:a&b");
    EXPECT_EQ(declared, (std::vector<std::string>{"urn:a&b", "urn:&&"}));
    ASSERT_EQ(reader.Attributes().size(), 2u);
    EXPECT_EQ(reader.Attributes()[0].uri, "urn:&&");
    EXPECT_EQ(reader.Attributes()[0].value, "1&2&#38;<");
    EXPECT_EQ(reader.Attributes()[1].value, "\"'");
    EXPECT_EQ(reader.Next(), XmlReader::EndTag);
    EXPECT_EQ(reader.Next(), XmlReader::End);
}

// The events of a document: start tags with their attributes' values, texts
// in brackets (one for the pieces of one text), end tags; "$" at its end,
// "!" at an error.
std::string Events(const std::string& document)
{
    XmlReader reader(document, kMaxReplyBytes, nullptr);
    std::string events;
    for (XmlReader::Event last = XmlReader::End;;) {
        const XmlReader::Event event = reader.Next();
        switch (event) {
        case XmlReader::StartTag:
            events += "<" + reader.LocalName();
            for (const XmlReader::Attribute& attribute : reader.Attributes())
                events += " " + attribute.local + "=[" + attribute.value + "]";
            events += ">";
            break;
        case XmlReader::EndTag: events += "</" + reader.LocalName() + ">"; break;
        case XmlReader::Text:
            if (last == XmlReader::Text)
                events.pop_back();  // the "]" of the text's piece before
            else
                events += "[";
            events += reader.TextValue() + "]";
            break;
        case XmlReader::End: return events + "$";
        case XmlReader::Error: return events + "!";
        }
        last = event;
    }
}

std::string Declared(const std::string& encoding)
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n";
}

// Characters whose bytes look like markup in one encoding or another:
// U+3C00 U+3D00 U+2722 U+3D3C U+3E3D U+5D5D U+2D2D (in UTF-16 "<", "=",
// quotes, "<=", "=>", "]]" and "--"), then ">" and "=".
const char* const kUnits = "\xE3\xB0\x80\xE3\xB4\x80\xE2\x9C\xA2\xE3\xB4\xBC\xE3\xB8\xBD\xE5\xB5\x9D\xE2\xB4\xAD>=";
// U+00E9 "=>" U+00FC "/" U+00DF "?[" U+00F1 "]!"
const char* const kLatin = "\xC3\xA9=>\xC3\xBC/\xC3\x9F?[\xC3\xB1]!";
// U+30BE U+4F59 ">" U+671B "=" U+30BD U+8868: Shift_JIS writes the first two
// with "]" after their lead bytes, the last two with "\".
const char* const kShiftJis = "\xE3\x82\xBE\xE4\xBD\x99>\xE6\x9C\x9B=\xE3\x82\xBD\xE8\xA1\xA8";
// U+8005 U+8A8D U+3042 U+6570 "=>": ISO-2022-JP writes the first four as
// "<T", "G'", "$\"" and "?t".
const char* const kJis = "\xE8\x80\x85\xE8\xAA\x8D\xE3\x81\x82\xE6\x95\xB0=>";

// A document of the encoding: an XML declaration naming declared (none
// when null), written with encoding after mark; the declaration in ASCII
// where asciiDeclaration says so.
struct Writing {
    const char* what;
    const char* declared;
    const char* encoding;
    std::string mark;
    const char* filler;
    bool asciiDeclaration = false;
    std::string version = "1.0";

    std::string Write(const std::string& body) const
    {
        const std::string declaration =
            declared ? "<?xml version=\"" + version + "\" encoding=\"" + declared + "\"?>\n" : std::string();
        if (asciiDeclaration)
            return mark + declaration + Encoded(body, encoding);
        return mark + Encoded(declaration + body, encoding);
    }
};

std::string Attributes(std::size_t count)
{
    std::string attributes;
    for (std::size_t i = 0; i < count; ++i)
        attributes += " a" + std::to_string(i) + "=\"\"";
    return attributes;
}

TEST(XmlReader, ReadsAReplyInItsEncodingAndCountsItsAttributesInTheSameCharacters)
{
    const Writing writings[] = {
        {"UTF-16LE with a mark", "UTF-16", "UTF-16LE", "\xFF\xFE", kUnits},
        {"UTF-16BE with a mark", "UTF-16", "UTF-16BE", "\xFE\xFF", kUnits},
        {"UTF-16LE without a mark", "UTF-16", "UTF-16LE", "", kUnits},
        {"UTF-16BE without a mark", "UTF-16", "UTF-16BE", "", kUnits},
        {"UTF-16BE with a mark, undeclared", nullptr, "UTF-16BE", "\xFE\xFF", kUnits},
        {"UTF-16LE declared so", "UTF-16LE", "UTF-16LE", "", kUnits},
        {"UCS-4LE undeclared", nullptr, "UCS-4LE", "", kUnits},
        {"UCS-4BE with a mark", "ISO-10646-UCS-4", "UCS-4BE", std::string("\0\0\xFE\xFF", 4), kUnits},
        {"UTF-8 with a mark", "UTF-8", "UTF-8", "\xEF\xBB\xBF", kUnits},
        {"UTF-8", nullptr, "UTF-8", "", kUnits},
        {"ISO-8859-1", "ISO-8859-1", "ISO-8859-1", "", kLatin},
        {"EBCDIC", "IBM037", "IBM037", "", kLatin},
        {"Shift_JIS", "Shift_JIS", "SHIFT_JIS", "", kShiftJis},
        {"ISO-2022-JP", "ISO-2022-JP", "ISO-2022-JP", "", kJis},
        // Markup in base64: "<r a=" is "+ADw-r a+AD0-".
        {"UTF-7", "UTF-7", "UTF-7", "", kUnits, true},
        {"UTF-7 behind a long version", "UTF-7", "UTF-7", "", kUnits, true, "1." + std::string(5000, '0')},
    };
    for (const Writing& w : writings) {
        const std::string f = w.filler;
        const std::string reply = "<r a=\"" + f + "\"><!--" + f + "--><v b='" + f + "'>" + f + "</v><![CDATA[" + f +
                                  "]]><?p " + f + "?></r>";
        EXPECT_EQ(Events(w.Write(reply)), "<r a=[" + f + "]><v b=[" + f + "]>[" + f + "]</v>[" + f + "]</r>$")
            << w.what;
        const std::size_t limit = XmlReader::kMaxOpenAttributes;
        EXPECT_EQ(Events(w.Write("<r" + Attributes(limit + 1) + "/>")), "!") << w.what;
        EXPECT_EQ(Events(w.Write("<r" + Attributes(limit) + "/>")).substr(0, 9), "<r a0=[] ") << w.what;
    }
}

// text (ASCII) in UTF-16 of the order given, as libxml2 2.9 reads the first
// 90 bytes of a document whose first bytes are UTF-16: 45 characters, made
// up with line ends.
std::string First90Bytes(std::string text, const char* order)
{
    text.resize(45, '\n');
    return Encoded(text, order);
}

// Where two long texts part, and a few bytes of each from there.
std::string Difference(const std::string& got, const std::string& expected)
{
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return "at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + ", \"" + got.substr(at, 24) +
           "\" where " + std::to_string(expected.size()) + " bytes hold \"" + expected.substr(at, 24) + "\"";
}

std::string Repeated(const std::string& text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(XmlReader, ReadsADocumentInTheEncodingItsFirstBytesAndItsDeclarationAgreeOn)
{
    // U+3C00 and U+3D00: "<" and "=" in UTF-16 read in the other order.
    const std::string cjk = "\xE3\xB0\x80" + Repeated("\xE3\xB4\x80", 300);
    // An ordinary Japanese text of 16,000 characters: a sentence of 37 on
    // what to check before overwriting the initial values of a coefficient
    // table, whose ISO-2022-JP bytes hold "<", "=", ">" and quotes.
    const std::string opening =
        "\xE4\xBF\x82\xE6\x95\xB0\xE8\xA1\xA8\xE3\x81\xAE\xE5\x88\x9D\xE6\x9C\x9F\xE5\x80\xA4\xE3\x82\x92"
        "\xE4\xB8\x8A\xE6\x9B\xB8\xE3\x81\x8D\xE3\x81\x99\xE3\x82\x8B\xE5\xA0\xB4\xE5\x90\x88\xE3\x81\xAF";
    const std::string sentence =
        opening +
        "\xE3\x80\x81\xE5\x87\xBA\xE5\x8A\x9B\xE6\x9D\xA1\xE4\xBB\xB6\xE3\x82\x92\xE7\xA2\xBA\xE8\xAA\x8D"
        "\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x8B\xE3\x82\x89\xE5\xAE\x9F\xE8\xA1\x8C\xE3\x81\x97\xE3\x81\xA6"
        "\xE3\x81\x8F\xE3\x81\xA0\xE3\x81\x95\xE3\x81\x84\xE3\x80\x82";
    const std::string japanese = Repeated(sentence, 432) + opening;
    // In a CDATA section: U+30BE ends in "]" in Shift_JIS, "]>" follows, then
    // markup.
    const std::string markup = "\xE3\x82\xBE]>" + Repeated("<x a='1' b='2'>", 200);
    const struct {
        const char* what;
        std::string document;
        std::string text;  // of the root; empty: refused
    } cases[] = {
        {"UTF-16 declaring ISO-8859-1, then single bytes",
         First90Bytes(Declared("ISO-8859-1"), "UTF-16LE") + "<r>a</r>", ""},
        {"UTF-16 declaring UTF-7, then single bytes", First90Bytes(Declared("UTF-7"), "UTF-16BE") + "<r>a</r>", ""},
        {"UTF-16BE with a mark declaring ISO-8859-1",
         "\xFE\xFF" + Encoded(Declared("ISO-8859-1") + "<r>a</r>", "UTF-16BE"), ""},
        {"UTF-16BE with a mark declared UTF-16",
         "\xFE\xFF" + Encoded(Declared("UTF-16") + "<r>" + cjk + "</r>", "UTF-16BE"), cjk},
        {"ISO-2022-JP", Encoded(Declared("ISO-2022-JP") + "<r>" + japanese + "</r>", "ISO-2022-JP"), japanese},
        {"Shift_JIS in a CDATA section",
         Encoded(Declared("Shift_JIS") + "<r><![CDATA[" + markup + "]]></r>", "SHIFT_JIS"), markup},
    };
    for (const auto& c : cases) {
        const std::string events = Events(c.document);
        const std::string expected = c.text.empty() ? "!" : "<r>[" + c.text + "]</r>$";
        EXPECT_TRUE(events == expected) << c.what << ": " << Difference(events, expected);
    }
}

}  // namespace
