#include "framework/ShuttleStrings.h"

#include <wx/log.h>

ShuttleStrings::ShuttleStrings() = default;

ShuttleStrings::~ShuttleStrings() = default;

int ShuttleStrings::Find(const wxString& name) const
{
    return Names.Index(name, true);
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
