// The attribute load of a document's open elements, followed through its
// markup in every encoding the parser could read it in.
#include <gtest/gtest.h>

#include <iconv.h>

#include <functional>
#include <string>
#include <vector>

#include "tgi/XmlAttributeLoad.h"

namespace {

constexpr std::size_t kLimit = 4;

// text (UTF-8) written in encoding by iconv.
std::string Encoded(const std::string& text, const char* encoding)
{
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "(no " + std::string(encoding) + ")";
    std::vector<char> out(4 * text.size() + 16);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    return converted == static_cast<std::size_t>(-1) ? "(not in " + std::string(encoding) + ")"
                                                     : std::string(out.data(), to);
}

TEST(AttributeLoadExceeds, CountsTheAttributesOfTheOpenElements)
{
    const struct {
        const char* what;
        const char* document;
        bool exceeds;
    } cases[] = {
        {"four on one element", "<r a='1' b='2' xmlns:c='u' xmlns='v'/>", false},
        {"five on one element", "<r a='1' b='2' c='3' d='4' e = '5'/>", true},
        {"namespace declarations", "<r xmlns:a='u' xmlns:b='u' xmlns:c='u' xmlns:d='u' xmlns='u'/>", true},
        {"nested elements add up", "<r a='1' b='2'><s c='3' d='4'><t e='5'/></s></r>", true},
        {"a closed element takes its own away", "<r a='1' b='2'><s c='3' d='4'></s><t c='3' d='4'/><u c='3'/></r>",
         false},
        {"signs in values", "<r a='=\"=\"=' b=\"'='\" c='>' d='/'/>", false},
        {"greater-than signs in values", "<r a='>' b='>' c='>' d='>' e='>'/>", true},
        {"text", "<r>a='1' b='2' c='3' d='4' e='5'</r>", false},
        {"markup in a comment", "<r><!-- <s a='1' b='2' c='3' d='4' e='5'> --></r>", false},
        {"markup in a CDATA section", "<r><![CDATA[<s a='1' b='2' c='3' d='4' e='5'>]]></r>", false},
        {"markup in an instruction", "<?p <s a='1' b='2' c='3' d='4' e='5'> ?><r/>", false},
        // What looks like an end tag inside them closes nothing.
        {"end tags in a comment", "<r a='1' b='2'><!-- -> </r></r> --><s c='3' d='4' e='5'/></r>", true},
        {"end tags in a CDATA section", "<r a='1' b='2'><![CDATA[ ]> </r></r> ]]><s c='3' d='4' e='5'/></r>", true},
        {"end tags in an instruction", "<r a='1' b='2'><?p > </r></r> ?><s c='3' d='4' e='5'/></r>", true},
        {"a quote in a comment", "<!-- ' --><r a='1' b='2' c='3' d='4' e='5'/><!-- ' -->", true},
        // The reader refuses a document type: nothing after one is read.
        {"a document type", "<!DOCTYPE r><r a='1' b='2' c='3' d='4' e='5'/>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeLoadExceeds(c.document, kLimit), c.exceeds) << c.what;
}

TEST(AttributeLoadExceeds, ReadsTheDocumentInEveryEncodingTheParserCouldReadItIn)
{
    const std::string crowded = "<r a='1' b='2' c='3' d='4' e='5'/>";
    const std::string light = "<r a='1' b='2' c='3' d='4'/>";
    const auto declared = [](const char* encoding) {
        return "<?xml version='1.0' encoding='" + std::string(encoding) + "'?>";
    };
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> write;
    } cases[] = {
        {"UTF-8", [](const std::string& d) { return d; }},
        {"UTF-16LE with a byte order mark", [](const std::string& d) { return "\xFF\xFE" + Encoded(d, "UTF-16LE"); }},
        {"UTF-16BE declared", [&](const std::string& d) { return Encoded(declared("UTF-16") + d, "UTF-16BE"); }},
        {"UCS-4BE", [](const std::string& d) { return Encoded(d, "UCS-4BE"); }},
        {"UCS-4LE", [](const std::string& d) { return Encoded(d, "UCS-4LE"); }},
        {"EBCDIC", [&](const std::string& d) { return Encoded(declared("IBM037") + d, "IBM037"); }},
        // Markup in base64: "<r a=" is "+ADw-r a+AD0-".
        {"UTF-7", [&](const std::string& d) { return declared("UTF-7") + Encoded(d, "UTF-7"); }},
        {"UTF-7 behind a long version",
         [](const std::string& d) {
             return "<?xml version='1." + std::string(5000, '0') + "' encoding='UTF-7'?>" + Encoded(d, "UTF-7");
         }},
        {"UTF-7 behind a UTF-8 byte order mark",
         [&](const std::string& d) { return "\xEF\xBB\xBF" + declared("UTF-7") + Encoded(d, "UTF-7"); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(AttributeLoadExceeds(c.write(crowded), kLimit)) << c.what;
        EXPECT_FALSE(AttributeLoadExceeds(c.write(light), kLimit)) << c.what;
    }
}

TEST(AttributeLoadExceeds, TakesNoPartOfACharacterForMarkup)
{
    // U+3D3C U+3E3D are the bytes "<==>" in UTF-16LE.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "\xE3\xB4\xBC\xE3\xB8\xBD";
    const std::string document = "\xFF\xFE" + Encoded("<r>" + text + "</r>", "UTF-16LE");
    ASSERT_NE(document.find("<==>"), std::string::npos);
    EXPECT_FALSE(AttributeLoadExceeds(document, kLimit));
}

}  // namespace
