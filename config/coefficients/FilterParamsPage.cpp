// The coefficient page and its module hook.
#include "config/coefficients/FilterParamsPage.h"

#include "base/FilePaths.h"
#include "base/FilterCodes.h"
#include "base/RadixText.h"
#include "base/TextBytes.h"
#include "config/coefficients/FirMarkUp.h"
#include "config/filter/TapvaneExtPage.h"
#include "config/filter/TapvanePage.h"
#include "framework/ControlBuilder.h"
#include "framework/ExtMessageBox.h"
#include "framework/MainWindow.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMark.h"
#include "framework/WxText.h"
#include "hdlgen/CoefficientReader.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/FileChooser.h"

#include <wx/convauto.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

using namespace CoefficientPageIds;

FilterParamsPage* TheCoefficientPage = nullptr;
std::string TestCoefficientsPath;
std::string CoefficientFilePath;
int CoefficientPageFirstAutoId = -1;

namespace {

// The editor's window style and the size it is created with, before the page's sizer gives it
// room.
enum {
    EditorStyle = 32,
    EditorInitialWidth = 250,
    EditorInitialHeight = 200,
};

// Limits of the expected shape: the core holds at most these.
const int MaxSets = 16;
// Caps on what ComputeExpectedCounts asks for, whatever the filter page sets.
const int MaxTaps = 2048;
// Larger files are refused like unreadable ones.
const std::streamoff MaxFileBytes = 16 * 1024 * 1024;

// Lines starting with this are set headers: ConvertRadix leaves them as they are.
const wxString SetLinePrefix = wxS("coeff");

// The text the generator reads: the editor's, or the initial text before the
// page has its window.
std::string PageCoefficientText()
{
    // Editor exists only after the page's first layout, so until then the generator gets the
    // default text. Either way the text is passed on as UTF-8.
    if (TheCoefficientPage && TheCoefficientPage->Editor)
        return TheCoefficientPage->Editor->Text.utf8_string();
    return DefaultCoefficientPageText().utf8_string();
}

// The whole file as bytes; false when it is no readable regular file of at
// most MaxFileBytes.
bool ReadFileBytes(const std::string& path, std::vector<char>& bytes)
{
    // The size is checked before reading and again after, because the file may have grown since
    // stat ran. A directory or device fails S_ISREG and is refused like an unreadable file.
    const std::string native = NativePath(path);
    struct stat info {};
    if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxFileBytes)
        return false;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && static_cast<std::streamoff>(bytes.size()) <= MaxFileBytes;
}

// A file's bytes as text. A UTF-16 or UTF-32 byte-order mark names the
// encoding when the bytes decode in it to Unicode characters only; any other
// file is UTF-8 when it is strictly valid UTF-8 (its byte-order mark dropped),
// else Latin-1.
wxString FileText(const std::vector<char>& bytes)
{
    // A UTF-16 or UTF-32 decoding is kept only when every unit is a Unicode scalar. Otherwise the
    // same bytes fall through to the UTF-8 or Latin-1 reading below.
    switch (wxConvAuto::DetectBOM(bytes.data(), bytes.size())) {
    case wxBOM_UTF32BE:
    case wxBOM_UTF32LE:
    case wxBOM_UTF16BE:
    case wxBOM_UTF16LE: {
        wxConvAuto conversion;
        size_t length = 0;
        const wxWCharBuffer wide = conversion.cMB2WC(bytes.data(), bytes.size(), &length);
        const auto isScalar = [](wchar_t c) { return IsUnicodeScalar(static_cast<char32_t>(c)); };
        if (wide.data() && std::all_of(wide.data(), wide.data() + length, isScalar))
            return wxString(wide.data(), length);
        break;
    }
    default:
        break;
    }
    // A UTF-8 byte-order mark is dropped only when the bytes were valid UTF-8. Read as Latin-1,
    // those three bytes become three other characters and no longer match.
    std::string utf8 = Utf8OrLatin1(std::string_view(bytes.data(), bytes.size()));
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0)
        utf8.erase(0, 3);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

}  // namespace

const wxString& DefaultCoefficientPageText()
{
    // Built once on first use and shared by every caller: "coefficient_set_1" followed by nine "0"
    // lines.
    static const wxString text = [] {
        wxString t = wxS("coefficient_set_1\n");
        for (int i = 0; i < 9; ++i)
            t += wxS("0\n");
        return t;
    }();
    return text;
}

wxIMPLEMENT_DYNAMIC_CLASS(FilterParamsPage, BasePage);

wxBEGIN_EVENT_TABLE(FilterParamsPage, BasePage)
    EVT_BUTTON(ID_LOAD, FilterParamsPage::OnLoad)
    EVT_BUTTON(ID_ZERO, FilterParamsPage::ZeroCoefficients)
    EVT_BUTTON(ExtEditCtrl::ChangedCommandId, FilterParamsPage::OnEditorChanged)
wxEND_EVENT_TABLE()

FilterParamsPage::FilterParamsPage()
{
    // The constructor hooks the page into the generator's text source and the filter page's last
    // check. The destructor undoes this only while this page is still TheCoefficientPage, so a
    // page that has already been replaced leaves the current page's hooks in place.
    RegisterPage(this);
    TheCoefficientPage = this;
    SummaryText = nullptr;
    RadixNames.Add(wxS("Decimal"));
    RadixNames.Add(wxS("Binary"));
    RadixNames.Add(wxS("Hexadecimal"));
    InitRadix();
    SetCoefficientTextSource(PageCoefficientText);
    AfterFilterPageChecks = ValidateCoefficientPage;
}

FilterParamsPage::~FilterParamsPage()
{
    if (TheCoefficientPage == this) {
        TheCoefficientPage = nullptr;
        SetCoefficientTextSource(nullptr);
        AfterFilterPageChecks = nullptr;
    }
}

void FilterParamsPage::InitRadix()
{
    // These are the values RangeFor gives for an 18-bit signed width in radix 2 or 16: the minimum
    // and sign mask are -2^17, the maximum and width mask are 2^18-1.
    RadixIndex = 0;
    TextRadix = 10;
    RADIX = 10;
    TheFirMarkUp.MinValue = -131072;
    TheFirMarkUp.MaxValue = 262143;
    TheFirMarkUp.SignMask = -131072;
    TheFirMarkUp.WidthMask = 262143;
}

int FilterParamsPage::RadixOfChoice() const
{
    // Maps the choice index 0, 1, 2 to radix 10, 2, 16. Any other index reads as 10.
    switch (RadixIndex) {
    case 1:
        return 2;
    case 2:
        return 16;
    default:
        return 10;
    }
}

void FilterParamsPage::SyncRadixChoice()
{
    // The inverse of RadixOfChoice. A RADIX that is not 2, 10 or 16 leaves RadixIndex as it is.
    switch (RADIX) {
    case 10:
        RadixIndex = 0;
        break;
    case 2:
        RadixIndex = 1;
        break;
    case 16:
        RadixIndex = 2;
        break;
    default:
        break;
    }
}

void FilterParamsPage::SetCoefficientRange(int radix)
{
    // Without a filter page there is no width to go by, so the checker keeps its current range.
    if (!TheFilterPage)
        return;
    const CoefficientRange range = RangeFor(radix);
    FirMarkUp& m = TheFirMarkUp;
    m.MinValue = range.min;
    m.MaxValue = range.max;
    m.SignMask = range.signMask;
    m.WidthMask = range.widthMask;
}

CoefficientRange FilterParamsPage::RangeFor(int radix) const
{
    const FirMarkUp& m = TheFirMarkUp;
    if (!TheFilterPage)
        return {m.MinValue, m.MaxValue, m.SignMask, m.WidthMask};
    // The width is clamped to 2..18 bits. For example, 16 bits signed gives -32768..32767 in radix
    // 10, but -32768..65535 in radix 2 or 16, with sign mask -32768 and width mask 65535. 16 bits
    // unsigned gives 0..65535 in every radix.
    int w = TheFilterPage->COEF_WIDTH;
    w = w < 2 ? 2 : (w > 18 ? 18 : w);
    if (TheFilterPage->COEF_UNSIGN)
        return {0, (1 << w) - 1, 0, (1 << w) - 1};
    // Radix 2 and 16 may give the two's-complement pattern of a negative value.
    return {-(1 << (w - 1)), radix == 10 ? (1 << (w - 1)) - 1 : (1 << w) - 1, -(1 << (w - 1)), (1 << w) - 1};
}

void FilterParamsPage::CreateControls(ControlBuilder& builder)
{
    // The first layout records the first automatic id it hands out. Later layouts restart from
    // that id, so their controls get the same ids again.
    const bool create = builder.GetMode() == BuilderCreate;
    if (create)
        CoefficientPageFirstAutoId = builder.NextAutomaticId();
    else
        builder.SetNextAutomaticId(CoefficientPageFirstAutoId);

    builder.StartPage(wxS("Coefficient Entry"), this);
    builder.StartColumn(0, 1);

    builder.StartGroupBox(wxS("Coefficient File"), 0);
    builder.SetNextProportion(1).StartGrid(3, wxEXPAND);
    builder.SetNextId(ID_RADIX).ChoiceInt(wxS("Radix :"), RadixIndex, RadixNames);
    builder.SetNextId(ID_LOAD).AddButton(wxS("Load"), wxALIGN_CENTRE);
    builder.EndSizer().EndSizer();

    builder.StartGroupBox(wxS("Values"), 1);
    builder.SetNextProportion(1).StartGrid(3, wxEXPAND);
    builder.SetNextId(ID_ZERO).AddButton(wxS("Zero"), wxALIGN_CENTRE);
    // The mark stands before the summary it belongs to.
    builder.SetNextId(ID_SUMMARY).NextId();
    builder.AddValidationMark(0);
    builder.SetNextId(ID_SUMMARY);
    SummaryText = builder.AddStaticText(wxS("---"), false);
    builder.EndSizer();

    // The editor is made only on the first layout. Later layouts only check its text again.
    if (create) {
        // Not the default size: GTK cannot fit the list's scroll bar into the
        // tiny window that would be until the sizer lays the page out.
        Editor = new ExtEditCtrl(builder.GetParent(), ID_COEFFS, wxDefaultPosition,
                                 wxSize(EditorInitialWidth, EditorInitialHeight), EditorStyle,
                                 wxDefaultValidator, wxS("SplitList"));
        Editor->MarkUpProvider = &TheFirMarkUp;
        Editor->Text = DefaultCoefficientPageText();
        builder.SetNextProportion(1).AddWindow(Editor, wxEXPAND | wxALL);
    }
    if (Editor)
        Editor->TextChanged();

    builder.EndSizer().EndSizer();
    builder.EndPage();

    if (!create) {
        // A rebuild follows a change on the filter page, so the range is taken again from the
        // width and signedness before the text is checked.
        SetCoefficientRange(RADIX);
        if (Editor)
            Editor->TextChanged();
    }
    RunValidationPasses(*this);
}

void FilterParamsPage::BuildControl(ControlBuilder& builder, int id)
{
    if (id != ID_RADIX)
        return;
    // TextRadix takes the radix from before the builder reads the choice, and RADIX the radix from
    // after. When the two differ, ConvertRadix rewrites the text from the old radix into the new
    // one.
    TextRadix = RadixOfChoice();
    builder.SetNextId(ID_RADIX).ChoiceInt(wxS("Radix :"), RadixIndex, RadixNames);
    RADIX = RadixOfChoice();
    RunValidationPasses(*this);
    ConvertRadix();
}

RadixConversion ConvertCoefficientText(wxString& text, int fromRadix, int toRadix)
{
    // Example at 16 bits signed: "-1" from 10 to 16 passes the range check, is masked to 65535 and
    // written as FFFF. Going back, FFFF reads as 65535 because its bit 17 is clear. It then has
    // the sign mask bit set, so the OR gives -1 again.
    std::int32_t value = 0;
    // Text that is not a number, such as a set header or an empty line, is left as it is.
    if (!ReadCoefficientValue(text, fromRadix, value))
        return RadixConversion::NotANumber;
    const FirMarkUp& m = TheFirMarkUp;
    if (value < m.MinValue || value > m.MaxValue)
        return RadixConversion::OutOfRange;
    if (toRadix == 10) {
        // A two's-complement pattern of the width becomes its negative value.
        if (value & m.SignMask)
            value |= m.SignMask;
    } else {
        // A negative value becomes its pattern of the width.
        value &= m.WidthMask;
    }
    text = wxString::FromUTF8(FormatRadixInteger(value, toRadix, 1, 17));
    return RadixConversion::Converted;
}

void FilterParamsPage::ConvertRadix()
{
    if (TextRadix == RADIX || !Editor)
        return;
    // Held is brought up to the current text before RadixOf is asked about its lines by index.
    Held.Follow(Editor->Text);
    std::vector<HeldLines::Line> held;
    wxString converted;
    converted.reserve(Editor->Text.length() + 64);
    const int count = Editor->GetLineCount();
    for (int i = 0; i < count; ++i) {
        wxString line = Editor->GetLine(i);
        // A held line is written in its own radix; back in it, it is free.
        const int from = Held.RadixOf(i, TextRadix);
        // An empty line, a set line, or a held line already written in RADIX is copied unchanged.
        if (!line.empty() && !line.StartsWith(SetLinePrefix) && from != RADIX) {
            // Each line is range-checked in the radix it is written in. The range is restored to
            // RADIX after the loop.
            SetCoefficientRange(from);
            if (ConvertCoefficientText(line, from, RADIX) == RadixConversion::OutOfRange)
                held.push_back({i, from});
        }
        // The text always ends with one line feed.
        if (i == count - 1 && line.empty())
            break;
        converted += line;
        converted += wxS('\n');
    }
    SetCoefficientRange(RADIX);
    TextRadix = RADIX;
    // Out-of-range lines stay in their old text and go into Held with their own radix. The checker
    // then reads them in that radix and marks them.
    SetText(converted, std::move(held));
    RunValidationPasses(*this);
}

void FilterParamsPage::ComputeExpectedCounts()
{
    if (!TheFilterPage)
        return;
    // Example: 31 taps on a symmetric enumerated filter gives (31+1)/2 = 16 expected coefficients
    // per set.
    ExpectedSets = std::min(TheFilterPage->COEF_SETS, MaxSets);
    ExpectedTaps = std::min(TheFilterPage->TAPS, MaxTaps);
    // A symmetric enumerated filter takes half the coefficients, rounded up.
    if (TheFilterPage->COEF_SYMM != 0 && TheFilterPage->CFG_ARCH == FilterEnumerated)
        ExpectedTaps = (ExpectedTaps + 1) / 2;
}

void FilterParamsPage::SetText(const wxString& text, std::vector<HeldLines::Line> held)
{
    // Held is replaced even when there is no editor yet, so it matches the text whenever that text
    // arrives.
    Held.Set(std::move(held), text);
    if (!Editor)
        return;
    Editor->Text = text;
    Editor->TextChanged();
}

void FilterParamsPage::ZeroCoefficients(wxCommandEvent&)
{
    // The range is set and the counts refreshed first, so the zeros are checked against the
    // current filter page.
    SetCoefficientRange(RadixOfChoice());
    ComputeExpectedCounts();
    wxString text;
    // The buffer is sized at about 20 characters per header plus two per "0\n". For example, 2
    // sets of 3 taps give "coefficient_set_1", three "0" lines, "coefficient_set_2", then three
    // more "0" lines.
    text.reserve(static_cast<size_t>(std::max(ExpectedSets, 0)) *
                 (20 + 2 * static_cast<size_t>(std::max(ExpectedTaps, 0))));
    for (int s = 1; s <= ExpectedSets; ++s) {
        text << wxS("coefficient_set_") << s << wxS('\n');
        for (int i = 0; i < ExpectedTaps; ++i)
            text += wxS("0\n");
    }
    SetText(text);
    RunValidationPasses(*this);
}

void FilterParamsPage::OnLoad(wxCommandEvent&)
{
    wxFileDialog dialog(nullptr, wxS("Load Values From..."), wxString(),
                        ToWxString(NativePath(CoefficientFilePath)),
                        // Letter case counts here: the bundled files end in ".Txt".
                        wxS("*.txt;*.Txt;*.TXT"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (ShowFileChooser(dialog) != wxID_OK)
        return;
    // The chosen path is kept, so the next Load dialog opens on it.
    CoefficientFilePath = ToUtf8(dialog.GetPath());
    LoadCoefficientFile(CoefficientFilePath);
}

bool FilterParamsPage::LoadCoefficientFile(const std::string& path)
{
    std::vector<char> bytes;
    if (!ReadFileBytes(path, bytes)) {
        // The text stays: an unreadable file must not cost the user's work.
        ShowMessageBox(wxString::Format("Could not read \"%s\"", ToWxString(NativePath(path))),
                       wxS("Load Values From..."), wxOK | wxICON_ERROR);
        return false;
    }
    // Old line ends become line feeds.
    wxString text = FileText(bytes);
    // "\r\n" is replaced before a lone "\r", so each Windows line end becomes one line feed rather
    // than two.
    text.Replace(wxS("\r\n"), wxS("\n"));
    text.Replace(wxS("\r"), wxS("\n"));
    SetText(text);
    RunValidationPasses(*this);
    return true;
}

void FilterParamsPage::OnEditorChanged(wxCommandEvent&) { RunValidationPasses(*this); }

void FilterParamsPage::TransferParams(Shuttle& shuttle)
{
    // When a value is missing, RADIX is 10. After loading, SyncRadixChoice moves the choice to
    // match the loaded radix.
    shuttle.TransferInt(wxS("RADIX"), RADIX, 10);
    // One radix: a loaded value the choice cannot show becomes the choice's.
    if (shuttle.Loading && RADIX != 2 && RADIX != 10 && RADIX != 16)
        RADIX = RadixOfChoice();
    // Saving takes the editor's text, or the default text before the editor exists. Loading
    // replaces that text, and SetText also clears the held lines.
    wxString coefficients = Editor ? Editor->Text : DefaultCoefficientPageText();
    shuttle.TransferString(wxS("COEFFS"), coefficients, wxS("0"));
    if (shuttle.Loading)
        SetText(coefficients);
    SyncRadixChoice();
}

namespace {

// What the page asks for: "1 set with N coefficients" or "S sets each with N coefficients".
wxString ExpectedCountsText(int sets, int taps)
{
    // Example: 2 sets of 9 gives "2 sets each with 9 coefficients".
    return sets == 1 ? wxString::Format("1 set with %i coefficients", taps)
                     : wxString::Format("%i sets each with %i coefficients", sets, taps);
}

// What the text holds, as the summary's mark says it.
wxString ProvidedCountsText(int sets, int count)
{
    return sets == 1 ? wxString::Format("You've provided 1 set with %i coefficients", count)
                     : wxString::Format("You've provided %i sets with %i coefficients", sets, count);
}

}  // namespace

FilterParamsPage::CountsVerdict FilterParamsPage::JudgeCounts(int sets, int count, bool allValid) const
{
    CountsVerdict verdict;
    // Both counts must match. Example: 1 set of 9 expected, 8 provided and all lines valid gives
    // no match, the message "You've provided 1 set with 8 coefficients" and the summary "Requires
    // 1 set with 9 coefficients". If the counts match but some line is faulty, the summary is
    // "Errors in the coefficients".
    verdict.match = ExpectedSets == sets && ExpectedTaps == count;
    verdict.message = allValid ? ProvidedCountsText(sets, count)
                               : wxS("Click on the warning icon(s) on the right to see errors.");
    verdict.summary = !verdict.match || allValid ? ExpectedCountsText(ExpectedSets, ExpectedTaps)
                                                 : wxS("Errors in the coefficients");
    if (!verdict.match)
        verdict.summary = wxS("Requires ") + verdict.summary;
    return verdict;
}

bool FilterParamsPage::Validate()
{
    const FirMarkUp& m = TheFirMarkUp;
    // NextSetNumber starts at 1 and rises with each readable set line, so one less is the number
    // of sets read. FirstSetCount is the number of coefficients in the first set.
    const int sets = m.NextSetNumber - 1;
    const int count = m.FirstSetCount;
    const bool reloadable = IsReloadable();
    // In reloadable mode the editor is greyed out and refreshed only when that state changes.
    if (Editor && Editor->Greyed != reloadable) {
        Editor->Greyed = reloadable;
        Editor->Refresh(false);
    }
    wxString summary;
    if (reloadable) {
        SetValidationMark(true, ID_SUMMARY, wxS("Coefficients not used in 'reloadable' mode"));
        summary = wxS("Reloadable mode - These values not used");
    } else {
        ComputeExpectedCounts();
        if (Editor)
            Editor->TextChanged();
        // The counts read before this check: the passes in a row catch up.
        const CountsVerdict verdict = JudgeCounts(sets, count, m.AllValid);
        SetValidationMark(m.AllValid && verdict.match, ID_SUMMARY, verdict.message);
        summary = verdict.summary;
    }
    if (SummaryText && SummaryText->GetLabel() != summary)
        SummaryText->SetLabel(summary);
    return true;
}

wxString FilterParamsPage::CheckFindings()
{
    // IsValid runs the checks again, so the counts read below are current.
    if (IsValid())
        return wxString();
    const FirMarkUp& m = TheFirMarkUp;
    wxString findings;
    // The marks as the editor shows them; the first message as its tool tip
    // does, except that the end's is named as such.
    int marked = 0;
    int first = 0;
    const int lines = Editor ? Editor->GetLineCount() : 0;
    for (int line = 0; line < lines; ++line)
        if (!Editor->Model().GetLineMessage(line).empty() && marked++ == 0)
            first = line;
    if (marked > 0) {
        // The editor shows the message for the end of the text on its last line, but the checker
        // keeps that message one entry further on. So an editor message on a line for which the
        // checker has none must be the end's.
        const wxString where = TheFirMarkUp.GetLineMessage(first).empty()
                                   ? wxString(wxS("At the end of the text"))
                                   : wxString::Format("Line %i", first);
        findings = (marked == 1 ? wxString(wxS("1 line marked, "))
                                : wxString::Format("%i lines marked, the first ", marked)) +
                   wxS("\"") + where + wxS(": ") + Editor->Model().GetLineMessage(first) + wxS("\"");
    }
    const CountsVerdict verdict = JudgeCounts(m.NextSetNumber - 1, m.FirstSetCount, m.AllValid);
    if (!verdict.match) {
        if (!findings.empty())
            findings += wxS("; ");
        findings += wxS("\"") + verdict.summary + wxS("\"");
        if (m.AllValid)
            findings += wxS(", \"") + verdict.message + wxS("\"");
    }
    return findings;
}

// COEF_TYPE 1 is what the page treats as reloadable mode.
bool FilterParamsPage::IsReloadable() const { return TheFilterPage && TheFilterPage->COEF_TYPE == 1; }

bool FilterParamsPage::IsValid()
{
    // Any failed check fails the page. Otherwise the line checks count only when the page is not
    // in reloadable mode.
    RunValidationPasses(*this);
    if (ValidationErrorCount > 0)
        return false;
    return IsReloadable() || TheFirMarkUp.AllValid;
}

void ValidateCoefficientPage()
{
    if (TheCoefficientPage)
        TheCoefficientPage->Validate();
}

void CreateCoefficientPage(MainWindow* frame)
{
    // The page lives in the notebook: without a layout it would have no owner.
    if (!frame || !frame->Builder || TheCoefficientPage)
        return;
    auto* page = new FilterParamsPage;
    page->CreateControls(*frame->Builder);
}

void LoadTestCoefficients()
{
    if (TheCoefficientPage)
        TheCoefficientPage->LoadCoefficientFile(TestCoefficientsPath);
}

void CoefficientPageHook(MainWindow* frame, int phase)
{
    // The page takes part in three phases: a command on the test menu, creating the page, and
    // setting the two file paths beside the program.
    switch (phase) {
    case PhaseTestMenu:
        frame->AddCommand(wxS("Do: Load Test Coefficients"), LoadTestCoefficients);
        break;
    case PhaseCreatePages:
        CreateCoefficientPage(frame);
        break;
    case PhaseFileNames:
        SourceFilePath(TestCoefficientsPath, "TestCoeffs.Txt");
        SourceFilePath(CoefficientFilePath, "Coeffs.Txt");
        break;
    default:
        break;
    }
}
