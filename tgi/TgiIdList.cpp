#include "tgi/TgiIdList.h"

const std::string* StringArrayBegin(const TgiIdList& list)
{
    const soapStringArrayType* array = list.Array();
    return array ? array->__ptr : nullptr;
}

const std::string* StringArrayEnd(const TgiIdList& list)
{
    const soapStringArrayType* array = list.Array();
    // A missing table or a negative count from a bad reply is an empty list.
    if (!array || !array->__ptr || array->__size <= 0)
        return StringArrayBegin(list);
    return array->__ptr + array->__size;
}

const std::string* TgiIdList::begin() const
{
    return StringArrayBegin(*this);
}

const std::string* TgiIdList::end() const
{
    return StringArrayEnd(*this);
}
