// The coefficient checker: marks up the coefficient page's text line by line
// (accepted blue, faulty red), keeps one message per line for the editor's
// tool tip, and leaves the counts the page turns into its summary.
#pragma once
#include "widgets/MarkUp.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class FilterParamsPage;
class TapvanePage;

// The values a coefficient may take in one radix, and the masks that turn a
// value into its bit pattern of the coefficient width and back.
struct CoefficientRange {
    int min;
    int max;
    int signMask;
    int widthMask;
};

class FirMarkUp : public MarkUp {
public:
    // The message of a line of the last run (the entry after the last line is
    // the end-of-text check); empty beyond the list.
    wxString GetLineMessage(int line) override;
    // Pass 0: the empty text, nothing changes. Any other pass checks the text
    // against the filter page's range and the coefficient page's radix and
    // returns it marked up. Without either page: the empty text, no run.
    wxString MarkUpText(int pass, const wxString& text) override;

    // The start of a run: no messages, no sets, everything valid.
    void Reset();
    // Checks Line, leaving Message and ErrorColumn.
    void CheckLine();
    // Reads Line from ErrorColumn as one coefficient in the radix it is
    // written in: the page's, or the one a radix switch kept it in.
    bool ParseLineValue(std::int32_t& value) const;
    // The end-of-text check: the last set as long as the first.
    void CheckEnd();

    std::vector<wxString> Messages;
    TapvanePage* FilterPage = nullptr;
    FilterParamsPage* CoefficientPage = nullptr;
    int ErrorColumn = 0;
    wxString Message;
    wxString Line;
    bool AllValid = true;
    int NextSetNumber = 1;
    int FirstSetCount = -1;
    int CurrentSetCount = 0;
    // The accepted range; 18 bits until the coefficient page sets it.
    int MinValue = -131072;
    int MaxValue = 262143;
    int SignMask = -131072;
    int WidthMask = 262143;

private:
    void CheckSetLine();
    void CheckCoefficientLine();
    // Why Line is no coefficient of this range in the radix it is written
    // in; empty when it is one. With boundBaseSaid a bound names its base.
    wxString ValueFault(const CoefficientRange& range, bool boundBaseSaid) const;

    // Whether the run has met a set line yet.
    bool setLineSeen_ = false;
    // The radix the current line is written in.
    int lineRadix_ = 10;
    // The last run's text, radix, range and answer: the page asks again for
    // the same text several times per keystroke.
    bool lastValid_ = false;
    wxString lastText_;
    wxString lastResult_;
    int lastRadix_ = 0;
    int lastMin_ = 0;
    int lastMax_ = 0;
    unsigned lastHeld_ = 0;
};

extern FirMarkUp TheFirMarkUp;

// The one reading of a coefficient line that the checker and the radix
// conversion share, through the coefficient text's strict reading: only a
// line every array writer reads as the same number passes. Radix 10 is read
// as written; radix 2 and 16 never take a "-" and are extended from bit 17.
bool ReadCoefficientValue(const wxString& text, int radix, std::int32_t& value);
// The same from column `from` of the text.
bool ReadCoefficientValue(const wxString& text, size_t from, int radix, std::int32_t& value);
