// The "Coefficient Entry" page: the radix, loading and zeroing of the
// coefficient text, its summary and the editor that holds the text the
// generator reads; and the module hook that creates the page.
#pragma once
#include "config/coefficients/HeldLines.h"
#include "framework/BasePage.h"

#include <wx/arrstr.h>

#include <string>

struct CoefficientRange;
class ExtEditCtrl;
class MainWindow;
class wxStaticText;

// The page's control ids, fixed, each named after what its control carries;
// 4205 is unused. The summary's validation mark has its id plus
// ControlBuilder::MarkIdOffset. The editor tells the page of a change with
// ExtEditCtrl::ChangedCommandId. A namespace of their own keeps them apart
// from the filter page's.
namespace CoefficientPageIds {
enum {
    ID_LOAD = 4201,     // button "Load"
    ID_ZERO = 4202,     // button "Zero"
    ID_RADIX = 4203,    // choice of RADIX
    ID_SUMMARY = 4204,  // the summary text
    ID_COEFFS = 4206,   // the editor, whose text is COEFFS
};
}  // namespace CoefficientPageIds

class FilterParamsPage : public BasePage {
public:
    // Registers the page, makes it TheCoefficientPage and the source of the
    // generator's coefficient text. Its window comes with the first layout.
    FilterParamsPage();
    ~FilterParamsPage() override;

    void CreateControls(ControlBuilder& builder) override;
    // Only the radix choice (ID_RADIX): reads it and converts the text.
    void BuildControl(ControlBuilder& builder, int id) override;
    // The summary and its mark from the checker's counts.
    bool Validate() override;
    // RADIX and COEFFS (the editor's text).
    void TransferParams(Shuttle& shuttle) override;

    void InitRadix();
    // The radix of the choice: 10, 2, 16.
    int RadixOfChoice() const;
    // The choice after RADIX; another value leaves it.
    void SyncRadixChoice();
    // Rewrites the text from TextRadix into RADIX. A line whose value lies
    // outside the range of the radix it is written in keeps its text and is
    // held in that radix, so that it keeps its mark.
    void ConvertRadix();
    void ComputeExpectedCounts();
    // Puts the whole file, read as text, into the editor. An unreadable file
    // (or one above 16 MiB) keeps the text, shows why and gives false.
    bool LoadCoefficientFile(const std::string& path);
    // Replaces the editor's text, with the lines of it held in another
    // radix (none for a text that comes in whole), and checks it.
    void SetText(const wxString& text, std::vector<HeldLines::Line> held = {});
    // Checks pass and, unless the coefficients are reloadable, every line too.
    bool IsValid();
    // What IsValid finds wrong, in one line: how many lines the editor marks
    // and the first message ("Line N: ...", or "At the end of the text: ..."
    // for the end's, which the editor shows on the last line), and the
    // summary when the counts differ from the filter page's; empty when the
    // text passes.
    wxString CheckFindings();
    bool IsReloadable() const;
    // The checker's range for the filter page's width and signedness.
    void SetCoefficientRange(int radix);
    // That range for a radix, without setting it; the checker's own range
    // while there is no filter page.
    CoefficientRange RangeFor(int radix) const;

    wxArrayString RadixNames;
    int RadixIndex = 0;
    int TextRadix = 10;
    int RADIX = 10;
    ExtEditCtrl* Editor = nullptr;
    wxStaticText* SummaryText = nullptr;
    int ExpectedSets = 0;
    int ExpectedTaps = 0;
    // The lines a radix switch kept in another radix than RADIX.
    HeldLines Held;

private:
    // What the checker's counts (sets provided, coefficients in the first
    // set) say against the expected shape: whether they match, the mark's
    // message and the summary.
    struct CountsVerdict {
        bool match = false;
        wxString message;
        wxString summary;
    };
    CountsVerdict JudgeCounts(int sets, int count, bool allValid) const;

    void OnLoad(wxCommandEvent& event);
    void ZeroCoefficients(wxCommandEvent& event);
    void OnEditorChanged(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(FilterParamsPage);
    wxDECLARE_EVENT_TABLE();
};

// The one coefficient page; null before it is made and after it is gone.
extern FilterParamsPage* TheCoefficientPage;
// Internal paths beside the program; CoefficientFilePath then follows the
// file last chosen in the "Load" dialog.
extern std::string TestCoefficientsPath;
extern std::string CoefficientFilePath;
// The first automatic id of the page's first layout.
extern int CoefficientPageFirstAutoId;

// The page's initial text: "coefficient_set_1" and nine "0", each line ended.
const wxString& DefaultCoefficientPageText();

enum class RadixConversion {
    Converted,   // the text is the value in the new radix
    NotANumber,  // the text stays
    OutOfRange,  // the text stays: written in the new radix it could mean another value
};
// One coefficient line from one radix into another, at the checker's range
// of the source radix (which also decides the pattern).
RadixConversion ConvertCoefficientText(wxString& text, int fromRadix, int toRadix);

// The page's checks once, when the page exists (the filter page's last check).
void ValidateCoefficientPage();
void CreateCoefficientPage(MainWindow* frame);
void LoadTestCoefficients();
void CoefficientPageHook(MainWindow* frame, int phase);
