#include "framework/ShuttleStrings.h"

#include <wx/log.h>

ShuttleStrings::ShuttleStrings() = default;

ShuttleStrings::~ShuttleStrings() = default;

void ShuttleStrings::IndexNames(bool afresh)
{
    // Fewer names than indexed: the lists were emptied directly.
    if (afresh || indexed_ > Names.size()) {
        firstOfName_.clear();
        indexed_ = 0;
    }
    for (; indexed_ < Names.size(); ++indexed_)
        firstOfName_.emplace(Names[indexed_], indexed_);  // keeps the first position
}

int ShuttleStrings::Find(const wxString& name)
{
    IndexNames(false);
    auto found = firstOfName_.find(name);
    if (found != firstOfName_.end() && Names[found->second] != name) {
        // Another name where one was indexed: the lists were changed directly.
        IndexNames(true);
        found = firstOfName_.find(name);
    }
    return found == firstOfName_.end() ? wxNOT_FOUND : static_cast<int>(found->second);
}

void ShuttleStrings::Clear()
{
    Names.Clear();
    Types.Clear();
    Values.Clear();
    firstOfName_.clear();
    indexed_ = 0;
}

bool ShuttleStrings::Exchange(const wxString& name)
{
    if (Loading) {
        const int i = Find(name);
        if (i == wxNOT_FOUND)
            return false;
        Value = Values[static_cast<size_t>(i)];
        CurrentType = Types[static_cast<size_t>(i)];
        return true;
    }
    Names.Add(name);
    Types.Add(CurrentType);
    Values.Add(Value);
    return true;
}

void ShuttleStrings::SetValue(const wxString& name, const wxString& value)
{
    const int i = Find(name);
    if (i != wxNOT_FOUND) {
        Values[static_cast<size_t>(i)] = value;
        return;
    }
    Names.Add(name);
    Types.Add("-1");
    Values.Add(value);
}

void ShuttleStrings::Dump() const
{
    for (size_t i = 0; i < Names.size(); ++i)
        wxLogTrace("shuttle", "%-25s : %-25s : %-10s", Names[i], Values[i], Types[i]);
}
