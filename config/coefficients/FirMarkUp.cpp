// The coefficient checker.
#include "config/coefficients/FirMarkUp.h"

#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/TapvanePage.h"
#include "hdlgen/CoefficientText.h"

#include <limits>

FirMarkUp TheFirMarkUp;

namespace {

const wxString SetKey = wxS("coefficient_set_");
const int SetKeyLength = 16;

// A line a radix switch kept in its own radix is read there, the generator
// reads it in the page's: it stays marked, and its message names the radix,
// lest a "64" kept in base 10 be taken for 0x64. Alone when the line reads in
// range (the width or signedness changed since), else before the fault.
const char* KeptInRadix(int radix)
{
    switch (radix) {
    case 2:
        return "Kept as a binary number when the radix changed";
    case 16:
        return "Kept as a base 16 number when the radix changed";
    default:
        return "Kept as a base 10 number when the radix changed";
    }
}

// Mark-up colours of the editor's palette.
const wxString Accepted = wxString(MarkUpCodeChar) + wxS("2");
const wxString Faulty = wxString(MarkUpCodeChar) + wxS("3");

// The generator would file such lines under the first set and start the next
// set at this line, so the counts the text seems to give would be wrong.
const char* const CoefficientsBeforeFirstSet =
    "Found %i coefficients before the first coefficient set";

// Radix 2 and 16 texts may give a coefficient's pattern up to 18 bits wide.
const int PatternSignBit = 17;

const char* NumberExpected(int radix)
{
    switch (radix) {
    case 2:
        return "Expected a binary number or 'coefficient_set_'";
    case 16:
        return "Expected a base 16 number or 'coefficient_set_'";
    default:
        return "Expected a base 10 number or 'coefficient_set_'";
    }
}

// Appends part of a line to the marked-up copy. A code character of the
// text itself would be read as a colour code and shift every later colour:
// the copy carries another character in its place.
void AppendShown(wxString& result, const wxString& line, size_t from, size_t count = wxString::npos)
{
    const size_t start = result.length();
    result.append(line, from, count);
    for (size_t i = start; i < result.length(); ++i)
        if (result[i] == MarkUpCodeChar)
            result[i] = wxS('?');
}

// The text as bytes for the number readers, which take ASCII characters
// only: any other character becomes a byte no reader takes. So no character
// has to be encoded, nor can fail to be (a code point beyond U+10FFFF has no
// UTF-8 form).
void NumberBytes(const wxString& text, size_t from, std::string& out)
{
    out.clear();
    for (size_t i = from; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        out.push_back(c.IsAscii() ? static_cast<char>(c.GetValue()) : '\x80');
    }
}

}  // namespace

bool ReadCoefficientValue(const wxString& text, int radix, std::int32_t& value)
{
    return ReadCoefficientValue(text, 0, radix, value);
}

bool ReadCoefficientValue(const wxString& text, size_t from, int radix, std::int32_t& value)
{
    thread_local std::string line;
    NumberBytes(text, from, line);
    const StrictNumber number = ReadStrictCoefficient(line, radix);
    // Only what every array writer reads as this same number: a "-" before a
    // bit pattern would be dropped, digits beyond a writer's limit ignored.
    if (!number.valid || number.overflowed || !number.withinWriterLimits ||
        (number.negative && radix != 10))
        return false;
    if (number.value < std::numeric_limits<std::int32_t>::min() ||
        number.value > std::numeric_limits<std::int32_t>::max())
        return false;
    std::int64_t v = number.value;
    // A bit pattern with bit 17 set stands for a negative value; its low 18
    // bits, all a coefficient has, stay as written. Radix 10 is read as written.
    if (radix != 10 && v > 0 && ((v >> PatternSignBit) & 1))
        v |= -(std::int64_t(1) << PatternSignBit);
    value = static_cast<std::int32_t>(v);
    return true;
}

wxString FirMarkUp::GetLineMessage(int line)
{
    if (line < 0 || static_cast<size_t>(line) >= Messages.size())
        return wxString();
    return Messages[line];
}

void FirMarkUp::Reset()
{
    Messages.clear();
    NextSetNumber = 1;
    FirstSetCount = -1;
    CurrentSetCount = 0;
    AllValid = true;
    setLineSeen_ = false;
    lastValid_ = false;
}

wxString FirMarkUp::MarkUpText(int pass, const wxString& text)
{
    if (pass == 0)
        return wxString();
    FilterPage = TheFilterPage;
    CoefficientPage = TheCoefficientPage;
    if (!FilterPage || !CoefficientPage)
        return wxString();
    CoefficientPage->SetCoefficientRange(CoefficientPage->RADIX);
    const int radix = CoefficientPage->RADIX;
    // Every text the editor checks passes here: the held lines follow it.
    CoefficientPage->Held.Follow(text);
    const HeldLines& held = CoefficientPage->Held;
    if (lastValid_ && radix == lastRadix_ && MinValue == lastMin_ && MaxValue == lastMax_ &&
        held.Version() == lastHeld_ && text == lastText_)
        return lastResult_;

    Reset();
    const size_t length = text.length();
    size_t lineCount = length > 0 ? 1 : 0;
    for (const wxChar c : text)
        lineCount += c == wxS('\n');
    Messages.reserve(lineCount + 1);
    wxString result;
    result.reserve(length + 3 * lineCount + 16);
    size_t start = 0;
    // Every piece between line feeds is a line, the empty one after a final
    // line feed included; an empty text has none.
    while (length > 0 && start <= length) {
        size_t end = text.find(wxS('\n'), start);
        if (end == wxString::npos)
            end = length;
        Line.assign(text, start, end - start);
        Message.clear();
        ErrorColumn = 0;
        lineRadix_ = held.RadixOf(static_cast<int>(Messages.size()), radix);
        CheckLine();
        if (Message.empty()) {
            result += Accepted;
            AppendShown(result, Line, 0);
        } else if (ErrorColumn > 0) {
            result += Accepted;
            AppendShown(result, Line, 0, ErrorColumn);
            result += Faulty;
            AppendShown(result, Line, ErrorColumn);
        } else {
            result += Faulty;
            AppendShown(result, Line, 0);
        }
        result += wxS('\n');
        if (!Message.empty())
            AllValid = false;
        Messages.push_back(Message);
        start = end + 1;
    }
    Message.clear();
    CheckEnd();
    result += Message;
    if (!Message.empty())
        AllValid = false;
    Messages.push_back(Message);

    lastValid_ = true;
    lastText_ = text;
    lastResult_ = result;
    lastRadix_ = radix;
    lastMin_ = MinValue;
    lastMax_ = MaxValue;
    lastHeld_ = held.Version();
    return result;
}

void FirMarkUp::CheckLine()
{
    if (Line.empty())
        return;
    if (Line.StartsWith(SetKey))
        CheckSetLine();
    else
        CheckCoefficientLine();
}

void FirMarkUp::CheckSetLine()
{
    ErrorColumn = SetKeyLength;
    thread_local std::string line;
    NumberBytes(Line, 0, line);
    const StrictNumber number = ReadStrictSetLine(line).number;
    if (number.valid) {
        if (number.value != NextSetNumber)
            Message = wxString::Format("Expected set %d", NextSetNumber);
        ++NextSetNumber;
    } else {
        Message = wxS("Bad number for coefficient set");
    }
    if (!setLineSeen_ && CurrentSetCount > 0 && Message.empty()) {
        ErrorColumn = 0;
        Message = wxString::Format(CoefficientsBeforeFirstSet, CurrentSetCount);
    }
    setLineSeen_ = true;
    if (FirstSetCount > CurrentSetCount && Message.empty()) {
        ErrorColumn = 0;
        Message = wxString::Format("Too few coefficients in previous set, found %i, first set had %i",
                                   CurrentSetCount, FirstSetCount);
    }
    if (NextSetNumber == 3)
        FirstSetCount = CurrentSetCount;
    CurrentSetCount = 0;
}

void FirMarkUp::CheckCoefficientLine()
{
    // A line kept in another radix is judged by that radix's range.
    const bool kept = CoefficientPage && lineRadix_ != CoefficientPage->RADIX;
    Message = ValueFault(kept ? CoefficientPage->RangeFor(lineRadix_)
                              : CoefficientRange{MinValue, MaxValue, SignMask, WidthMask},
                         kept);
    if (kept) {
        const wxString keptAs = KeptInRadix(lineRadix_);
        Message = Message.empty() ? keptAs : keptAs + wxS(": ") + Message;
        return;
    }
    if (!Message.empty())
        return;
    ++CurrentSetCount;
    if (FirstSetCount != -1 && CurrentSetCount > FirstSetCount)
        Message = wxString::Format("%i coefficients in this set, but first set had %i",
                                   CurrentSetCount, FirstSetCount);
}

wxString FirMarkUp::ValueFault(const CoefficientRange& range, bool boundBaseSaid) const
{
    std::int32_t value = 0;
    if (!ParseLineValue(value))
        return NumberExpected(lineRadix_);
    // Bounds are written in base 10. Beside a line kept in base 16 or 2 a
    // bare "128" reads as a number of that radix, so there the base is said.
    const wxString base = boundBaseSaid ? wxS(" (base 10)") : wxString();
    if (value < range.min)
        return wxString::Format("coefficient must be greater than or equal to %i", range.min) + base;
    if (value > range.max)
        return wxString::Format("coefficient must be less than %i", range.max + 1) + base;
    return wxString();
}

bool FirMarkUp::ParseLineValue(std::int32_t& value) const
{
    return ReadCoefficientValue(Line, ErrorColumn, lineRadix_, value);
}

void FirMarkUp::CheckEnd()
{
    if (CurrentSetCount < FirstSetCount)
        Message = wxString::Format("%i coefficients in this set, but first set had %i",
                                   CurrentSetCount, FirstSetCount);
    if (FirstSetCount == -1)
        FirstSetCount = CurrentSetCount;
}
