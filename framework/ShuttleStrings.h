#pragma once
// ShuttleStrings: a shuttle whose store is three parallel lists of texts
// (name, type, value). Saving appends; loading finds the first entry of a name.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "framework/Shuttle.h"

class ShuttleStrings : public Shuttle {
public:
    // Entry i is (Names[i], Types[i], Values[i]); the three always have the same length.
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
    // One line per entry to the "shuttle" trace mask (silent unless enabled).
    void Dump() const;

private:
    int Find(const wxString& name) const;
};
