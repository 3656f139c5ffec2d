/*
 * Keeps the store as three parallel text lists plus a map from each name to its first position.
 * Exchange loads through Find and saves through Append, so after duplicates are appended a load
 * still finds the earliest entry. Clear empties the lists and the map together, so the map never
 * points past the lists.
 */
#include "framework/ShuttleStrings.h"

#include <wx/log.h>

ShuttleStrings::ShuttleStrings() = default;

ShuttleStrings::~ShuttleStrings() = default;

int ShuttleStrings::Find(const wxString& name) const
{
    const auto found = firstOfName_.find(name);
    return found == firstOfName_.end() ? wxNOT_FOUND : static_cast<int>(found->second);
}

void ShuttleStrings::Append(const wxString& name, const wxString& type, const wxString& value)
{
    // Taken before Add, the size is the new entry's index, for example 0 for the first entry.
    firstOfName_.emplace(name, names_.size());  // keeps an earlier position
    names_.Add(name);
    types_.Add(type);
    values_.Add(value);
}

void ShuttleStrings::SetValueAt(std::size_t i, const wxString& value)
{
    if (i < values_.size())
        values_[i] = value;
}

void ShuttleStrings::Clear()
{
    names_.Clear();
    types_.Clear();
    values_.Clear();
    firstOfName_.clear();
}

bool ShuttleStrings::Exchange(const wxString& name)
{
    if (Loading) {
        const int i = Find(name);
        if (i == wxNOT_FOUND)
            return false;
        Value = values_[static_cast<size_t>(i)];
        // Loading also reports the found entry's type, which a later save appends unchanged.
        CurrentType = types_[static_cast<size_t>(i)];
        return true;
    }
    Append(name, CurrentType, Value);
    return true;
}

void ShuttleStrings::SetValue(const wxString& name, const wxString& value)
{
    const int i = Find(name);
    if (i != wxNOT_FOUND)
        values_[static_cast<size_t>(i)] = value;
    else
        Append(name, "-1", value);
}

void ShuttleStrings::Dump() const
{
    for (size_t i = 0; i < names_.size(); ++i)
        wxLogTrace("shuttle", "%-25s : %-25s : %-10s", names_[i], values_[i], types_[i]);
}
