#pragma once
// The characters of an XML document in UTF-8, read once in the one encoding
// XML decides for it: a byte order mark, else the family of encodings its
// first four bytes show, then the encoding its declaration names.
#include <cstddef>
#include <string>
#include <string_view>

class XmlUtf8Text {
public:
    // Reads document, which must outlive this, into a text of at most
    // maxBytes: one byte of some encodings is a dozen in UTF-8.
    XmlUtf8Text(const std::string& document, std::size_t maxBytes);
    XmlUtf8Text(const XmlUtf8Text&) = delete;
    XmlUtf8Text& operator=(const XmlUtf8Text&) = delete;

    // False when nothing of the document can be read: its first bytes show
    // an order of bytes nobody reads, or its declaration names an encoding
    // that is unknown, whose converter would change the text (TSCII,
    // EUC-JISX0213, Shift_JISX0213), or that contradicts its first bytes
    // (UTF-16, UCS-4 or EBCDIC against an encoding that writes ASCII as
    // ASCII, or the other way round; another encoding than the byte order
    // mark's), or its characters after any byte order mark up to the first
    // bytes that are no character would take more than maxBytes in UTF-8,
    // whatever its encoding (what follows those bytes does not count).
    bool Readable() const { return readable_; }
    // The characters after any byte order mark up to the first bytes that are
    // no character of the encoding, or a character XML has no place for that
    // libxml2 would mistake: U+0000, or U+FEFF first.
    std::string_view Text() const { return text_; }
    // Whether Text holds the whole document.
    bool Whole() const { return whole_; }

private:
    std::string converted_;  // Text, unless the document is UTF-8 already
    std::string_view text_;
    bool readable_ = false;
    bool whole_ = false;
};
