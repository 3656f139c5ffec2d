#include "config/filter/TapvaneExtPage.h"

#include "base/FilterCodes.h"
#include "base/OptionStore.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/FilterValidation.h"
#include "framework/ShuttleStrings.h"
#include "framework/ValidationMark.h"
#include "framework/WxText.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace FilterPageIds;

FollowingPageCheck AfterFilterPageChecks = nullptr;

namespace {

// The capacity figures of one validation, from the page and the options.
struct Capacity {
    int64_t ratio;     // R: clock cycles per sample, at least 1
    int64_t physical;  // P: taps per multiplier when folded, rounded up
    int64_t blocks;    // H: multiplier blocks of the device
    wxString device;   // D: the device's name for the messages
};

Capacity ComputeCapacity(const TapvanePage& page)
{
    Capacity c;
    const int64_t sample = page.SAMPLE_RATE > 1 ? page.SAMPLE_RATE : 1;
    c.ratio = page.CLOCK_RATE / sample;
    if (c.ratio < 1)
        c.ratio = 1;
    const int64_t taps = page.TAPS;
    // Division truncates toward zero, which rounds a negative count up already.
    c.physical = taps > 0 ? (taps + c.ratio - 1) / c.ratio : taps / c.ratio;
    c.blocks = CurrentMathBlocks();
    const std::string die = Options().GetValue("Die");
    c.device = die.empty() ? wxString("This Device") : ToWxString(die);
    return c;
}

// Decimal text of a 64-bit number; the products can exceed 32 bits.
wxString Decimal(int64_t value) { return wxString::FromUTF8(std::to_string(value).c_str()); }

// "Number of taps exceeds <limit> (<blocks> x <factor>) on <device>"
wxString ExceedsMessage(int64_t blocks, int64_t factor, const wxString& device)
{
    return "Number of taps exceeds " + Decimal(blocks * factor) + " (" + Decimal(blocks) + " x " +
           Decimal(factor) + ") on " + device;
}

const char* const TapsAboveThree = "'Number of Taps' must be greater than 3";

// The layout follows CFG_ARCH: at once, or, when the change comes from one
// of the page's own controls, after that control's handler has returned.
void FollowFilterType(TapvaneExtPage& page)
{
    if (page.LayoutVariant == page.CFG_ARCH)
        return;
    if (HandlingControlChange()) {
        // The control that changed lives in the layout about to be replaced.
        ScheduleRebuildForFilterType();
        return;
    }
    // The rebuild validates the page completely; the pass it interrupted
    // then goes on as itself, so its marks and count come out as without it.
    const int pass = ValidationPass;
    RebuildForFilterType();
    ValidationPass = pass;
}

void ApplyEnabling(TapvaneExtPage& page)
{
    page.EnableControl(page.COEF_TYPE == 0, ID_COEF_SETS);
    page.EnableControl(page.COEF_SYMM == 0, ID_SYSTOLIC);
    page.EnableControl(page.SAMPLEID, ID_ID_WIDTH);
    if (page.CFG_ARCH == FilterDecimated) {
        const bool ok = page.M > 2;
        if (!ok) {
            page.COEF_RAM = false;
            page.DATA_RAM = false;
            page.SetCheckBox(false, ID_COEF_RAM);
            page.SetCheckBox(false, ID_DATA_RAM);
        }
        page.EnableControl(ok, ID_COEF_RAM);
        page.EnableControl(ok, ID_DATA_RAM);
    }
    if (page.CFG_ARCH == FilterInterpolated) {
        const bool ok = page.L > 2;
        if (!ok) {
            page.SetCheckBox(false, ID_COEF_RAM);
            page.COEF_RAM = false;
        }
        page.DATA_RAM = false;
        page.EnableControl(ok, ID_COEF_RAM);
    }
}

void CheckFactors(TapvaneExtPage& page)
{
    if (page.L > 0 && page.CFG_ARCH == FilterInterpolated)
        page.SetValidationMark2(page.TAPS % page.L == 0, ID_TAPS, ID_L,
                                "Interpolation Factor must divide Number of Taps");
    if (page.M > 0 && page.CFG_ARCH == FilterDecimated)
        page.SetValidationMark2(page.TAPS % page.M == 0, ID_TAPS, ID_M,
                                "Decimation Factor must divide Number of Taps");
}

void CheckCapacity(TapvaneExtPage& page, const Capacity& c)
{
    const int64_t taps = page.TAPS;
    switch (page.CFG_ARCH) {
    case FilterFolded:
        page.SetValidationMark(taps >= 4, ID_TAPS, TapsAboveThree);
        page.SetValidationMark2(c.ratio > 1, ID_SAMPLE_RATE, ID_CLOCK_RATE,
                                "Folded filter type requires clock freqeuncy at least double "
                                "sample frequency");
        page.SetValidationMark3(c.physical <= c.blocks, ID_TAPS, ID_SAMPLE_RATE, ID_CLOCK_RATE,
                                ExceedsMessage(c.blocks, c.ratio, c.device));
        break;
    case FilterInterpolated:
        page.SetValidationMark(taps >= 4, ID_TAPS, TapsAboveThree);
        page.SetValidationMark2(taps <= c.blocks * page.L, ID_TAPS, ID_L,
                                ExceedsMessage(c.blocks, page.L, c.device));
        break;
    case FilterDecimated:
        page.SetValidationMark(taps >= 4, ID_TAPS, TapsAboveThree);
        page.SetValidationMark2(taps <= (c.blocks - 1) * page.M, ID_TAPS, ID_M,
                                ExceedsMessage(c.blocks - 1, page.M, c.device));
        break;
    default:
        break;
    }
}

void CheckWidths(TapvaneExtPage& page)
{
    const bool wide16 = page.DATA_WIDTH > 16;
    const bool wide17 = page.DATA_WIDTH > 17;
    page.SetValidationMark2(!(wide16 && page.DATA_UNSIGN && page.COEF_SYMM == 2), ID_DATA_WIDTH,
                            ID_COEF_SYMM, "Anti-symmetric filter unsigned data exceeds 16 bits");
    page.SetValidationMark2(!(wide16 && page.DATA_UNSIGN && page.COEF_SYMM == 1), ID_DATA_WIDTH,
                            ID_COEF_SYMM, "Symmetric filter unsigned data exceeds 16 bits");
    page.SetValidationMark(!(page.COEF_WIDTH > 17 && page.COEF_UNSIGN), ID_COEF_WIDTH,
                           "Unsigned coefficients exceeds 17 bits");
    page.SetValidationMark(!(wide17 && page.DATA_UNSIGN), ID_DATA_WIDTH,
                           "Unsigned data exceeds 17 bits");
    page.SetValidationMark2(!(wide17 && page.COEF_SYMM == 1), ID_DATA_WIDTH, ID_COEF_SYMM,
                            "Symmetric filter data exceeds 17 bits");
    page.SetValidationMark2(!(wide17 && page.COEF_SYMM == 2), ID_DATA_WIDTH, ID_COEF_SYMM,
                            "Anti-symmetric filter data exceeds 17 bits");
}

void CheckEnumerated(TapvaneExtPage& page, const Capacity& c)
{
    if (page.CFG_ARCH != FilterEnumerated)
        return;
    const int64_t taps = page.TAPS;
    page.SetValidationMark(taps >= 2 && taps <= 240, ID_TAPS,
                           "'Number of Taps' must be between 2 and 240");
    page.SetValidationMark2(taps <= 2 * c.blocks, ID_TAPS, ID_DIE_SIZE,
                            "Number of taps exceeds " + Decimal(2 * c.blocks) + " on " + c.device);
    page.SetValidationMark3(!(page.COEF_SYMM == 0 && taps > c.blocks), ID_TAPS, ID_DIE_SIZE,
                            ID_COEF_SYMM,
                            "Number of taps exceeds " + Decimal(c.blocks) +
                                " in not-symmetric mode on " + c.device);
}

// The checks of the single values: the frequencies, then the page base's ranges.
void CheckValues(TapvaneExtPage& page)
{
    page.SetValidationMark(page.SAMPLE_RATE >= 1000 && page.SAMPLE_RATE <= 250000000, ID_SAMPLE_RATE,
                           "'Sample Frequency' must be between 1 KHz and 250 MHz");
    page.SetValidationMark(page.CLOCK_RATE >= 100000 && page.CLOCK_RATE <= 500000000, ID_CLOCK_RATE,
                           "'Clock Frequency' must be between 0.1 MHz and 500 MHz");
    page.TapvanePage::Validate();
}

// The checks of the values together, for the filter type and the device.
void CheckDesign(TapvaneExtPage& page)
{
    page.SetValidationMark(page.CFG_ARCH != FilterNone, ID_CFG_ARCH, "You must select a filter type");
    CheckFactors(page);
    if (page.CFG_ARCH == FilterEnumerated)
        page.SetValidationMark2(!(page.COEF_UNSIGN && page.COEF_SYMM == 2), ID_COEF_UNSIGN, ID_COEF_SYMM,
                                wxString::FromUTF8("Unsigned coefficients aren\xe2\x80\x99t compatible "
                                                   "with Anti-symmetric filter"));
    const Capacity capacity = ComputeCapacity(page);
    CheckCapacity(page, capacity);
    CheckWidths(page);
    CheckEnumerated(page, capacity);
}

}  // namespace

TapvaneExtPage::~TapvaneExtPage() = default;

bool TapvaneExtPage::Validate()
{
    FollowFilterType(*this);
    CheckValues(*this);
    ApplyEnabling(*this);
    CheckDesign(*this);
    if (AfterFilterPageChecks)
        AfterFilterPageChecks();
    return true;
}

std::vector<RefusedValue> RefusedFilterValues()
{
    auto* page = dynamic_cast<TapvaneExtPage*>(TheFilterPage);
    if (!page)
        return {};
    // The checks alone: the enabling between them clears no value they read.
    std::vector<std::pair<int, wxString>> failed;
    page->CheckListing = &failed;
    CheckValues(*page);
    CheckDesign(*page);
    page->CheckListing = nullptr;

    ShuttleStrings values;
    values.Loading = false;
    page->TransferParams(values);
    std::vector<RefusedValue> refused;
    // As the marks of the filter type's layout show them: a control's first
    // failed check, and nothing for a control the layout does not hold.
    for (const int id : page->LayoutParameterIds(page->CFG_ARCH)) {
        const auto first = std::find_if(failed.begin(), failed.end(),
                                         [id](const std::pair<int, wxString>& f) { return f.first == id; });
        if (first == failed.end())
            continue;
        const wxString name = wxString::FromUTF8(FindFilterParameter(id)->name);
        const int at = values.Names().Index(name);
        refused.push_back({name, at == wxNOT_FOUND ? wxString() : values.Values()[at], first->second});
    }
    return refused;
}
