#pragma once
// ShuttleStrings: a shuttle whose store is three parallel lists of texts
// (name, type, value). Saving appends; loading finds the first entry of a name.
#include <wx/arrstr.h>
#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstddef>
#include <unordered_map>

#include "framework/Shuttle.h"

class ShuttleStrings : public Shuttle {
public:
    // Type text of the entry a loading exchange found last; saving appends it.
    wxString CurrentType;

    ShuttleStrings();
    ~ShuttleStrings() override;

    // The entries, in order: entry i is (Names()[i], Types()[i], Values()[i]).
    const wxArrayString& Names() const { return names_; }
    const wxArrayString& Types() const { return types_; }
    const wxArrayString& Values() const { return values_; }

    bool Exchange(const wxString& name) override;
    // Replaces the value of the first entry of that name (its type stays), or
    // appends (name, "-1", value).
    void SetValue(const wxString& name, const wxString& value);
    // Appends an entry; an earlier entry of the name stays the one found.
    void Append(const wxString& name, const wxString& type, const wxString& value);
    // Replaces the value of entry i (its name and type stay); nothing for an
    // index beyond the entries.
    void SetValueAt(std::size_t i, const wxString& value);
    // Empties the store.
    void Clear();
    // One line per entry to the "shuttle" trace mask (silent unless enabled).
    void Dump() const;

private:
    // Position of the first entry of a name, or wxNOT_FOUND.
    int Find(const wxString& name) const;

    wxArrayString names_;
    wxArrayString types_;
    wxArrayString values_;
    // First position of each name: a script may SET many thousand names, and
    // each would otherwise search all before it. The lists change only here,
    // so the index always holds every name.
    std::unordered_map<wxString, std::size_t, wxStringHash, wxStringEqual> firstOfName_;
};
