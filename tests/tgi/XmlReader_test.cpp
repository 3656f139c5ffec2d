// The strict reader the client reads its replies with, on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tgi/XmlReader.h"

namespace {

TEST(XmlReader, GivesReferencesInValuesAndNamespaceNamesAsTheirCharacters)
{
    std::vector<std::string> declared;
    const std::string document =
        "<r xmlns='urn:a&amp;b' xmlns:p='urn:&#38;&#x26;' p:x='1&amp;2&amp;#38;&lt;' y='&quot;&apos;'/>";
    XmlReader reader(document, [&declared](const std::string& uri) { declared.push_back(uri); });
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

}  // namespace
