#pragma once
// Shuttle: moves one named value at a time between a program variable and a
// text store, in the direction given by Loading. The store is Exchange alone;
// derived classes (ShuttleStrings, ShuttleTgi) decide where the texts live.
#include <cstdint>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class BoundValue;

class Shuttle {
public:
    // True: store to variables; false: variables to store. Every user sets
    // it before the first transfer; saving until then.
    bool Loading = false;
    // The text a saving transfer hands to Exchange, or a successful loading
    // Exchange leaves for the transfer to parse.
    wxString Value;

    virtual ~Shuttle() = default;

    // Every loading transfer sets the variable to its default first and then,
    // when the store holds the name, parses the stored text into it; it
    // returns true. A saving transfer returns what Exchange returns.
    virtual bool TransferIntBool(const wxString& name, int32_t& var, const int32_t& def);
    virtual bool TransferBool(const wxString& name, bool& var, const bool& def);
    virtual bool TransferYesNo(const wxString& name, bool& var, const bool& def);
    virtual bool TransferFloat(const wxString& name, float& var, const float& def);
    virtual bool TransferDouble(const wxString& name, double& var, const double& def);
    virtual bool TransferInt(const wxString& name, int32_t& var, const int32_t& def);
    virtual bool TransferInt64(const wxString& name, int64_t& var, const int64_t& def);
    virtual bool TransferString(const wxString& name, wxString& var, const wxString& def);
    // buffer holds capacity bytes including the terminator; UTF-8 text.
    virtual bool TransferCharBuffer(const wxString& name, char* buffer, int capacity,
                                    const wxString& def);
    // The value travels as its index in table; a value outside the table is
    // reported and refused.
    virtual bool TransferEnum(const wxString& name, int32_t& var, const int32_t& def,
                              const std::vector<int32_t>& table);
    // The index travels as the text of its entry among count texts.
    virtual bool TransferChoiceIndex(const wxString& name, int32_t& index, int count,
                                     const wxString* texts);
    // The index travels as the text of its list entry; a loaded text that is
    // not in the list is reported and selects the first entry.
    virtual bool TransferStringChoice(const wxString& name, int32_t& index, const int32_t& def,
                                      const wxArrayString& list);
    virtual bool TransferBoundValue(const wxString& name, BoundValue& value);

    // The store: saving hands Value over under the name; loading finds the
    // name and puts its text into Value (false, Value untouched, when absent).
    // This base store keeps nothing.
    virtual bool Exchange(const wxString& name);
};

// The number texts of the shuttles, independent of the process locale.
// Leading decimal integer (white space, optional sign, then digits, as the
// run-time library reads it); 0 when there is none, saturated to 32 bits.
int32_t LeadingDecimalInt(const wxString& text);
// Leading decimal real (blanks, sign, digits, fraction, exponent), read in
// the "C" locale; 0 when there is none.
double LeadingDecimalReal(const wxString& text);
// "%f" of the value in the "C" locale.
wxString FixedRealText(double value);
