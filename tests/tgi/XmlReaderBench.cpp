// Times the reader on replies at the client's size cap in the shapes that
// cost libxml2 the most per byte: the attribute load of the open elements at
// the reader's limit, a start tag with ">" in its value, and one crowded
// element the reader refuses, also behind a declaration that contradicts the
// document's first bytes; and a reply whose text in UTF-8 would be three
// times its bytes, which the reader refuses. A reply of plain elements is the
// baseline. Never fails on a time.
#include <chrono>
#include <cstdio>
#include <string>

#include "tgi/TgiclientGsoapImpl.h"
#include "tgi/XmlReader.h"

namespace {

// The events of the document until End or Error, and the seconds they took.
double Read(const std::string& document, std::size_t& events, bool& whole)
{
    const auto start = std::chrono::steady_clock::now();
    XmlReader reader(document, kMaxReplyBytes, nullptr);
    XmlReader::Event event;
    for (events = 0; (event = reader.Next()) != XmlReader::End && event != XmlReader::Error;)
        ++events;
    whole = event == XmlReader::End;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// open, then repeat until the document reaches the cap, then close.
std::string Filled(const std::string& open, const std::string& repeat, const std::string& close)
{
    std::string document = open;
    while (document.size() + repeat.size() + close.size() <= kMaxReplyBytes)
        document += repeat;
    return document + close;
}

std::string Declarations(std::size_t count)
{
    std::string declarations;
    for (std::size_t i = 0; i < count; ++i)
        declarations += " xmlns:p" + std::to_string(i) + "=\"urn:p\"";
    return declarations;
}

// text (ASCII) in UTF-16LE without a byte order mark.
std::string Utf16Le(const std::string& text)
{
    std::string units;
    for (const char c : text) {
        units += c;
        units += '\0';
    }
    return units;
}

std::string Attributes(std::size_t count, const char* prefix)
{
    std::string attributes;
    for (std::size_t i = 0; i < count; ++i)
        attributes += " " + std::string(prefix) + "a" + std::to_string(i) + "=\"\"";
    return attributes;
}

}  // namespace

int main()
{
    const std::size_t load = XmlReader::kMaxOpenAttributes;
    const struct {
        const char* what;
        std::string document;
    } cases[] = {
        {"plain elements", Filled("<r>", "<a/>", "</r>")},
        {"declarations at the limit, unprefixed elements",
         Filled("<r" + Declarations(load) + ">", "<a/>", "</r>")},
        {"declarations at the limit, prefixed elements",
         Filled("<r" + Declarations(load) + ">", "<p0:a/>", "</r>")},
        {"elements with attributes at the limit",
         Filled("<r xmlns:p0=\"urn:p\">", "<a" + Attributes(load - 1, "p0:") + "/>", "</r>")},
        {"one value of \">\" (longer than libxml2 takes one)", Filled("<r a=\"", ">", "\"/>")},
        {"400,000 attributes on one element (refused)", "<r" + Attributes(400000, "") + "/>"},
        // The first 90 bytes (libxml2 2.9 reads that many as the first bytes
        // tell) in UTF-16, declaring Latin-1 (as "L1", to fit): the value
        // holds U+2722, whose bytes are two quotes in Latin-1. The rest in
        // single bytes.
        {"the same, UTF-16 declaring Latin-1 (refused)",
         Utf16Le("<?xml version=\"1.0\" encoding=\"L1\"?><r b=\"") + "\x22\x27" + Utf16Le("\"  ") +
             Attributes(400000, "") + "/>"},
        // One byte of KOI8-R is U+2500, 3 bytes of UTF-8.
        {"KOI8-R 0x80 bytes: 48 MiB in UTF-8 (refused)",
         Filled("<?xml version=\"1.0\" encoding=\"KOI8-R\"?><r>", "\x80", "</r>")},
    };
    std::printf("Reading replies of up to %zu MiB; the reader reads open elements of up to %zu attributes.\n",
                kMaxReplyBytes >> 20, load);
    for (const auto& c : cases) {
        std::size_t events = 0;
        bool whole = false;
        const double seconds = Read(c.document, events, whole);
        std::printf("  %-48s %6.2f MiB  %8zu events%s  %6.3f s\n", c.what,
                    static_cast<double>(c.document.size()) / (1 << 20), events, whole ? "" : " (error)", seconds);
    }
    return 0;
}
