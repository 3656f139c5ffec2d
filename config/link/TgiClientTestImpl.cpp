// The test client: fixed answers for every operation, the model parameters
// from TgiTestTable.
#include "config/link/TgiClientTestImpl.h"

#include "config/link/TgiTestTable.h"
#include "framework/ShuttleStrings.h"
#include "framework/WxText.h"

namespace {

// Left undefined: only the five result types specialised below have an answer. An operation with
// any other result type would fail to build.
template <typename T> T FixedAnswer();
template <> int FixedAnswer<int>() { return 999; }
template <> bool FixedAnswer<bool>() { return false; }
template <> std::string FixedAnswer<std::string>() { return std::string(); }
template <> TgiIdList FixedAnswer<TgiIdList>() { return EmptyTgiIdList; }
template <> InvokeResult FixedAnswer<InvokeResult>() { return InvokeResult(); }

}  // namespace

// The arguments of a fixed answer are not looked at.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define TGI_STANDARD(result, name, params, part, type, rule) \
    result TgiClientFixedAnswers::name params { return FixedAnswer<result>(); }
// Both macros turn each operation line of TgiOperations.def into a body returning the fixed answer
// for its result type. TgiClientTestImpl overrides some of these.
#define TGI_VENDOR(result, name, params, member, rule) \
    result TgiClientFixedAnswers::name params { return FixedAnswer<result>(); }
#include "tgi/TgiOperations.def"
#pragma GCC diagnostic pop

TgiClientTestImpl::TgiClientTestImpl() : table_(&TgiTestTable) {}

TgiClientTestImpl::~TgiClientTestImpl() = default;

// A linear scan of the table's type texts that returns the first match.
int TgiClientTestImpl::Find(const std::string& id) const
{
    // Compared as sent, letter case included; the number is never parsed.
    for (size_t i = 0; i < table_->Types().size(); ++i)
        if (table_->Types()[i].utf8_string() == id)
            return static_cast<int>(i);
    return -1;
}

TgiIdList TgiClientTestImpl::getComponentModelParameterIDs(const std::string&, const std::string&)
{
    // Both arguments are ignored, so every component and usage type gets the same list.
    return TgiIdList(FillTestIds());
}

std::string TgiClientTestImpl::getValue(const std::string& elementID)
{
    const int i = Find(elementID);
    // An unknown id and an entry whose value is empty both give the empty text.
    return i < 0 ? std::string() : table_->Values()[static_cast<size_t>(i)].utf8_string();
}

std::string TgiClientTestImpl::getValueAttribute(const std::string& elementID, const std::string&)
{
    const int i = Find(elementID);
    // The attribute name is ignored, so any attribute asked for yields the entry's name.
    return i < 0 ? std::string() : table_->Names()[static_cast<size_t>(i)].utf8_string();
}

bool TgiClientTestImpl::setValue(const std::string& elementID, const std::string& value)
{
    const int i = Find(elementID);
    if (i < 0)
        return false;
    // The change is written into the table the client holds, so a later getValue of the same id
    // returns it.
    table_->SetValueAt(static_cast<size_t>(i), ToWxString(value));
    return true;
}

int TgiClientTestImpl::getModelParameterDataType(const std::string&)
{
    // Every parameter reports data type 1.
    return 1;
}

std::string TgiClientTestImpl::getAddressSpaceRange(const std::string&)
{
    return "address";
}

Tgiclient* CreateTestTgiClient(const std::string&)
{
    // The caller owns the client; ReleaseTgiClient deletes it through TheTgiClient.
    return new TgiClientTestImpl;
}
