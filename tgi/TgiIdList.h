#pragma once
// A handle on a list of identifier texts that a TGI client returned.
#include <cstddef>
#include <string>

// The string array of the SOAP messages. The element table holds the texts
// themselves, so an element the server sent as nil is simply the empty text.
// The member names are the ones gSOAP requires of an array type.
struct soapStringArrayType {
    std::string* __ptr;
    int __size;
};

// Refers to an array owned elsewhere (the client that produced it); copying
// the handle never copies the texts. A handle on no array is the empty list.
class TgiIdList {
public:
    TgiIdList() = default;
    explicit TgiIdList(soapStringArrayType* array) : array_(array) {}

    soapStringArrayType* Array() const { return array_; }
    const std::string* begin() const;
    const std::string* end() const;
    std::size_t size() const { return static_cast<std::size_t>(end() - begin()); }
    bool empty() const { return begin() == end(); }

private:
    soapStringArrayType* array_ = nullptr;
};

// Iteration over a list; both give none for a handle on no array.
const std::string* StringArrayBegin(const TgiIdList& list);
const std::string* StringArrayEnd(const TgiIdList& list);

// The empty list: a handle on no array.
inline const TgiIdList EmptyTgiIdList{};
