#include "config/filter/TapvaneExtPage.h"

#include "base/FilterCodes.h"
#include "base/OptionStore.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/FilterValidation.h"
#include "framework/CommandLine.h"
#include "framework/ValidationMark.h"

#include <cstdint>
#include <string>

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
    page.EnableControl(page.COEF_TYPE == 0, 2213);
    page.EnableControl(page.COEF_SYMM == 0, 2202);
    page.EnableControl(page.SAMPLEID, 2217);
    if (page.CFG_ARCH == FilterDecimated) {
        const bool ok = page.M > 2;
        if (!ok) {
            page.COEF_RAM = false;
            page.DATA_RAM = false;
            page.SetCheckBox(false, 2214);
            page.SetCheckBox(false, 2220);
        }
        page.EnableControl(ok, 2214);
        page.EnableControl(ok, 2220);
    }
    if (page.CFG_ARCH == FilterInterpolated) {
        const bool ok = page.L > 2;
        if (!ok) {
            page.SetCheckBox(false, 2214);
            page.COEF_RAM = false;
        }
        page.DATA_RAM = false;
        page.EnableControl(ok, 2214);
    }
}

void CheckFactors(TapvaneExtPage& page)
{
    if (page.L > 0 && page.CFG_ARCH == FilterInterpolated)
        page.SetValidationMark2(page.TAPS % page.L == 0, 2210, 2205,
                                "Interpolation Factor must divide Number of Taps");
    if (page.M > 0 && page.CFG_ARCH == FilterDecimated)
        page.SetValidationMark2(page.TAPS % page.M == 0, 2210, 2206,
                                "Decimation Factor must divide Number of Taps");
}

void CheckCapacity(TapvaneExtPage& page, const Capacity& c)
{
    const int64_t taps = page.TAPS;
    switch (page.CFG_ARCH) {
    case FilterFolded:
        page.SetValidationMark(taps >= 4, 2210, TapsAboveThree);
        page.SetValidationMark2(c.ratio > 1, 2203, 2204,
                                "Folded filter type requires clock freqeuncy at least double "
                                "sample frequency");
        page.SetValidationMark3(c.physical <= c.blocks, 2210, 2203, 2204,
                                ExceedsMessage(c.blocks, c.ratio, c.device));
        break;
    case FilterInterpolated:
        page.SetValidationMark(taps >= 4, 2210, TapsAboveThree);
        page.SetValidationMark2(taps <= c.blocks * page.L, 2210, 2205,
                                ExceedsMessage(c.blocks, page.L, c.device));
        break;
    case FilterDecimated:
        page.SetValidationMark(taps >= 4, 2210, TapsAboveThree);
        page.SetValidationMark2(taps <= (c.blocks - 1) * page.M, 2210, 2206,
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
    page.SetValidationMark2(!(wide16 && page.DATA_UNSIGN && page.COEF_SYMM == 2), 2215, 2209,
                            "Anti-symmetric filter unsigned data exceeds 16 bits");
    page.SetValidationMark2(!(wide16 && page.DATA_UNSIGN && page.COEF_SYMM == 1), 2215, 2209,
                            "Symmetric filter unsigned data exceeds 16 bits");
    page.SetValidationMark(!(page.COEF_WIDTH > 17 && page.COEF_UNSIGN), 2211,
                           "Unsigned coefficients exceeds 17 bits");
    page.SetValidationMark(!(wide17 && page.DATA_UNSIGN), 2215, "Unsigned data exceeds 17 bits");
    page.SetValidationMark2(!(wide17 && page.COEF_SYMM == 1), 2215, 2209,
                            "Symmetric filter data exceeds 17 bits");
    page.SetValidationMark2(!(wide17 && page.COEF_SYMM == 2), 2215, 2209,
                            "Anti-symmetric filter data exceeds 17 bits");
}

void CheckEnumerated(TapvaneExtPage& page, const Capacity& c)
{
    if (page.CFG_ARCH != FilterEnumerated)
        return;
    const int64_t taps = page.TAPS;
    page.SetValidationMark(taps >= 2 && taps <= 240, 2210,
                           "'Number of Taps' must be between 2 and 240");
    page.SetValidationMark2(taps <= 2 * c.blocks, 2210, 2226,
                            "Number of taps exceeds " + Decimal(2 * c.blocks) + " on " + c.device);
    page.SetValidationMark3(!(page.COEF_SYMM == 0 && taps > c.blocks), 2210, 2226, 2209,
                            "Number of taps exceeds " + Decimal(c.blocks) +
                                " in not-symmetric mode on " + c.device);
}

}  // namespace

TapvaneExtPage::~TapvaneExtPage() = default;

bool TapvaneExtPage::Validate()
{
    FollowFilterType(*this);
    SetValidationMark(SAMPLE_RATE >= 1000 && SAMPLE_RATE <= 250000000, 2203,
                      "'Sample Frequency' must be between 1 KHz and 250 MHz");
    SetValidationMark(CLOCK_RATE >= 100000 && CLOCK_RATE <= 500000000, 2204,
                      "'Clock Frequency' must be between 0.1 MHz and 500 MHz");
    TapvanePage::Validate();
    ApplyEnabling(*this);
    SetValidationMark(CFG_ARCH != FilterNone, 2201, "You must select a filter type");
    CheckFactors(*this);
    if (CFG_ARCH == FilterEnumerated)
        SetValidationMark2(!(COEF_UNSIGN && COEF_SYMM == 2), 2212, 2209,
                           wxString::FromUTF8("Unsigned coefficients aren\xe2\x80\x99t compatible "
                                              "with Anti-symmetric filter"));
    const Capacity capacity = ComputeCapacity(*this);
    CheckCapacity(*this, capacity);
    CheckWidths(*this);
    CheckEnumerated(*this, capacity);
    ValidateCoefficientPage();
    return true;
}
