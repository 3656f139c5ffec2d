// The attribute load of a document's open elements, followed through its
// markup. The reader's tests read it in every encoding.
#include <gtest/gtest.h>

#include <string>

#include "tgi/XmlAttributeLoad.h"

namespace {

constexpr std::size_t kLimit = 4;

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

}  // namespace
