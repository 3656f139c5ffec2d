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
    // Entry i is (Names[i], Types[i], Values[i]); the three always have the same length.
    // The lists may be read and appended to directly, and values and types
    // changed in place; a name is never changed or removed in place (the
    // lookups keep an index of the names): empty the store with Clear.
    wxArrayString Names;
    wxArrayString Types;
    wxArrayString Values;
    // Type text of the entry a loading exchange found last; saving appends it.
    wxString CurrentType;

    ShuttleStrings();
    ~ShuttleStrings() override;

    bool Exchange(const wxString& name) override;
    // Replaces the value of the first entry of that name (its type stays), or
    // appends (name, "-1", value).
    void SetValue(const wxString& name, const wxString& value);
    // Empties the three lists.
    void Clear();
    // One line per entry to the "shuttle" trace mask (silent unless enabled).
    void Dump() const;

private:
    // Position of the first entry of a name, or wxNOT_FOUND.
    int Find(const wxString& name);
    // Takes the names appended since the last lookup into the index (all
    // names when afresh).
    void IndexNames(bool afresh);

    // First position of each name among Names[0, indexed_): a script may SET
    // many thousand names, and each would otherwise search all before it.
    // Entries appended since are taken in at the next lookup.
    std::unordered_map<wxString, std::size_t, wxStringHash, wxStringEqual> firstOfName_;
    std::size_t indexed_ = 0;
};
