/*
 * Checks the global parameter record TheCoreParams and the table that names its fields.
 * SetCoreDefaults must write every numeric field. The table must list 29 entries in a fixed order
 * with labels and kinds, and each entry must point at its own field. The family and language
 * helpers and the text setter, which cuts text to a field's size, are also checked. All tests
 * share the one global record, so each sets the fields it reads before asserting.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "hdlgen/CoreParams.h"

namespace {

TEST(CoreParams, DefaultsOverwriteEveryField)
{
    // The 0x5A fill makes any field SetCoreDefaults skips show up as a wrong value. The check on
    // UNIQUE_NAME[1] expects 0xFF, not 0x5A, so the text fields' tails are overwritten too.
    std::memset(&TheCoreParams, 0x5A, sizeof TheCoreParams);
    SetCoreDefaults();
    const CoreParams& p = TheCoreParams;
    EXPECT_EQ(p.CFG_ARCH, 1);
    EXPECT_EQ(p.RADIX, 10);
    EXPECT_EQ(p.COEF_TYPE, 0);
    EXPECT_EQ(p.COEF_SYMM, 0);
    EXPECT_EQ(p.TAPS, 9u);
    EXPECT_EQ(p.L, 2u);
    EXPECT_EQ(p.M, 2);
    EXPECT_EQ(p.COEF_WIDTH, 7);
    EXPECT_EQ(p.COEF_UNSIGN, 0);
    EXPECT_EQ(p.COEF_SETS, 1u);
    EXPECT_EQ(p.DATA_WIDTH, 12);
    EXPECT_EQ(p.DATA_UNSIGN, 0);
    EXPECT_EQ(p.CLOCK_RATE, 120000000u);
    EXPECT_EQ(p.SAMPLE_RATE, 3000000u);
    EXPECT_EQ(p.INP_REG, 1);
    EXPECT_EQ(p.ID_WIDTH, 12);
    EXPECT_EQ(p.FPGA_FAMILY, 19u);
    // All fourteen of these fields must default to zero. An initializer list runs one check over
    // each.
    for (int32_t zero : {p.COEF_PAGE, p.SYSTOLIC, p.VALID_O, p.TEST_TYPE, p.TEST_AMPL, p.TEST_NEG_AMPL,
                         p.COEF_AUTO, p.COEF_RAM, p.DATA_RAM, p.SIM_INP_RATE, p.SAMPLEID, p.DIE_SIZE, p.COEFFS,
                         p.STAND_ALONE})
        EXPECT_EQ(zero, 0);
    EXPECT_EQ(p.URAM_MAXDEPTH, 0u);
    EXPECT_STREQ(p.LANG, "verilog");
    EXPECT_STREQ(p.UNIQUE_NAME, "");
    EXPECT_STREQ(p.COEF_FILE, "");
    // The rest of each text field keeps the 0xFF fill.
    EXPECT_EQ(static_cast<unsigned char>(p.UNIQUE_NAME[1]), 0xFFu);
}

// Pins the layout the table depends on: the text sizes match the textSize values checked later,
// TAPS is four bytes and CFG_ARCH leads the record. The three comparisons fix which fields lie
// before LANG, COEFFS and COEF_FILE.
TEST(CoreParams, FieldsHaveTheirWidths)
{
    EXPECT_EQ(sizeof TheCoreParams.LANG, 8u);
    EXPECT_EQ(sizeof TheCoreParams.UNIQUE_NAME, 1024u);
    EXPECT_EQ(sizeof TheCoreParams.COEF_FILE, 1024u);
    EXPECT_EQ(sizeof TheCoreParams.TAPS, 4u);
    EXPECT_EQ(offsetof(CoreParams, CFG_ARCH), 0u);
    EXPECT_LT(offsetof(CoreParams, DIE_SIZE), offsetof(CoreParams, LANG));
    EXPECT_LT(offsetof(CoreParams, UNIQUE_NAME), offsetof(CoreParams, COEFFS));
    EXPECT_LT(offsetof(CoreParams, STAND_ALONE), offsetof(CoreParams, COEF_FILE));
}

// Expected name, label and kind of one table entry. An entry without a label is expected to hold
// "", never null.
struct TableRow {
    const char* name;
    const char* label;
    CoreParamKind kind;
};

// Row i must match GetCoreParam(i) exactly, so reordering either side breaks the test.
const TableRow ExpectedTable[] = {
    {"CFG_ARCH", "Architecture", CoreParamInt},
    {"SAMPLE_RATE", "Sample Rate", CoreParamInt},
    {"CLOCK_RATE", "Clock Rate", CoreParamInt},
    {"COEF_RAM", "Coeffiecient RAM", CoreParamFlag},
    {"DATA_RAM", "Data RAM", CoreParamFlag},
    {"SAMPLEID", "Sample Id Enable", CoreParamFlag},
    {"ID_WIDTH", "", CoreParamInt},
    {"RADIX", "Coefficient Radix", CoreParamInt},
    {"TAPS", "Number of Taps", CoreParamInt},
    {"L", "Interpolation Factor", CoreParamInt},
    {"M", "Decimation Factor", CoreParamInt},
    {"COEF_TYPE", "", CoreParamInt},
    {"COEF_SYMM", "", CoreParamInt},
    {"COEF_WIDTH", "", CoreParamInt},
    {"COEF_UNSIGN", "", CoreParamFlag},
    {"COEF_SETS", "", CoreParamInt},
    {"COEF_PAGE", "", CoreParamInt},
    {"DATA_UNSIGN", "", CoreParamFlag},
    {"DATA_WIDTH", "", CoreParamInt},
    {"COEFFS", "", CoreParamByName},
    {"SYSTOLIC", "", CoreParamInt},
    {"VALID_O", "", CoreParamFlag},
    {"INP_REG", "", CoreParamFlag},
    {"URAM_MAXDEPTH", "uRAM Maxdepth", CoreParamInt},
    {"UNIQUE_NAME", "Unique Name", CoreParamByName},
    {"DIE_SIZE", "Die", CoreParamByName},
    {"FPGA_FAMILY", "FPGA Family", CoreParamByName},
    {"LANG", "Language", CoreParamByName},
    {"STAND_ALONE", "Stand Alone", CoreParamByName},
};

TEST(CoreParamTable, EntriesInOrderWithLabelsAndKinds)
{
    int count = 0;
    // The walk ends when GetCoreParam returns null. The ASSERT stops it before it reads past
    // ExpectedTable's 29 rows if the table grows.
    while (const CoreParamEntry* entry = GetCoreParam(count)) {
        ASSERT_LT(count, 29);
        SCOPED_TRACE(entry->name);
        EXPECT_STREQ(entry->name, ExpectedTable[count].name);
        ASSERT_NE(entry->label, nullptr);
        EXPECT_STREQ(entry->label, ExpectedTable[count].label);
        EXPECT_EQ(entry->kind, ExpectedTable[count].kind);
        ++count;
    }
    EXPECT_EQ(count, 29);
    // Indices out of range on either side give null, and index 28 is the last entry.
    EXPECT_EQ(GetCoreParam(-1), nullptr);
    EXPECT_EQ(GetCoreParam(1000), nullptr);
    EXPECT_STREQ(GetCoreParam(28)->name, "STAND_ALONE");
}

// Each entry reaches the record's field of its own name.
TEST(CoreParamTable, EntriesReachTheirFields)
{
    CoreParams& p = TheCoreParams;
    // Finds an entry by name through the same null-ended walk and returns its intField. It returns
    // null when no name matches.
    auto intField = [](const char* name) -> int32_t* {
        for (int i = 0; const CoreParamEntry* e = GetCoreParam(i); ++i)
            if (std::string(e->name) == name)
                return e->intField;
        return nullptr;
    };
    EXPECT_EQ(intField("CFG_ARCH"), &p.CFG_ARCH);
    EXPECT_EQ(intField("M"), &p.M);
    EXPECT_EQ(intField("DIE_SIZE"), &p.DIE_SIZE);
    EXPECT_EQ(intField("STAND_ALONE"), &p.STAND_ALONE);
    EXPECT_EQ(intField("COEFFS"), &p.COEFFS);
    // TAPS, FPGA_FAMILY and URAM_MAXDEPTH are compared with unsigned literals elsewhere, so their
    // addresses are compared as void* against the int32_t pointer their entries hand out.
    EXPECT_EQ(static_cast<void*>(intField("TAPS")), static_cast<void*>(&p.TAPS));
    EXPECT_EQ(static_cast<void*>(intField("FPGA_FAMILY")), static_cast<void*>(&p.FPGA_FAMILY));
    EXPECT_EQ(static_cast<void*>(intField("URAM_MAXDEPTH")), static_cast<void*>(&p.URAM_MAXDEPTH));
    // LANG is a text entry and carries no integer field.
    EXPECT_EQ(intField("LANG"), nullptr);

    // Writing through an unsigned field's entry gives the unsigned value.
    SetCoreDefaults();
    *intField("CLOCK_RATE") = -1;
    // Writing -1 through the int32_t pointer stores the all-ones pattern, which the unsigned field
    // reads back as 4294967295.
    EXPECT_EQ(p.CLOCK_RATE, 4294967295u);

    // Per ExpectedTable, index 27 is LANG and index 24 is UNIQUE_NAME. Text entries carry the
    // buffer and its whole size, terminator included.
    const CoreParamEntry* lang = GetCoreParam(27);
    EXPECT_EQ(lang->textField, p.LANG);
    EXPECT_EQ(lang->textSize, 8u);
    const CoreParamEntry* unique = GetCoreParam(24);
    EXPECT_EQ(unique->textField, p.UNIQUE_NAME);
    EXPECT_EQ(unique->textSize, 1024u);
}

TEST(CoreParams, NormaliseTurnsOnlyFamily24Into19)
{
    const struct {
        uint32_t in, out;
    } cases[] = {{24, 19}, {12, 12}, {19, 19}, {25, 25}, {0, 0}};
    // Each case restarts from the defaults, and TAPS must stay 9, so the normalisation is shown to
    // change the family alone.
    for (const auto& c : cases) {
        SetCoreDefaults();
        TheCoreParams.FPGA_FAMILY = c.in;
        NormaliseCoreParams();
        EXPECT_EQ(TheCoreParams.FPGA_FAMILY, c.out) << c.in;
        EXPECT_EQ(TheCoreParams.TAPS, 9u);
    }
}

// The comparison is unsigned: 2147483648 and 4294967295 must count as new. As signed 32-bit values
// they would be negative and fall below 12.
TEST(CoreParams, NewFamilyIsAbove12Unsigned)
{
    const struct {
        uint32_t family;
        bool isNew;
    } cases[] = {{0, false}, {12, false}, {13, true}, {19, true}, {25, true}, {2147483648u, true}, {4294967295u, true}};
    for (const auto& c : cases) {
        TheCoreParams.FPGA_FAMILY = c.family;
        EXPECT_EQ(IsNewFamily(), c.isNew) << c.family;
    }
}

TEST(CoreParams, OnlyExactLowerCaseVhdlSelectsVhdl)
{
    const struct {
        const char* lang;
        bool vhdl;
    } cases[] = {{"vhdl", true}, {"VHDL", false}, {"verilog", false}, {"vhdl ", false}, {"", false}};
    // Only the exact bytes "vhdl" match. Upper case, a trailing space and the empty string all
    // fail.
    for (const auto& c : cases) {
        SetCoreText(TheCoreParams.LANG, c.lang);
        EXPECT_EQ(IsVhdlLang(TheCoreParams), c.vhdl) << c.lang;
    }
    // A raw fill without terminator is read within the field only.
    std::memset(TheCoreParams.LANG, 'v', sizeof TheCoreParams.LANG);
    EXPECT_FALSE(IsVhdlLang(TheCoreParams));
}

TEST(CoreParams, TextsAreCutToTheirFields)
{
    SetCoreDefaults();
    // COEFFS lies after UNIQUE_NAME in the record, so its unchanged value shows that a long name
    // does not spill past its field.
    int32_t afterLang = TheCoreParams.COEFFS;
    // LANG holds 8 bytes, so "Unknown Language" keeps its first 7 characters plus the terminator.
    SetCoreText(TheCoreParams.LANG, "Unknown Language");
    EXPECT_STREQ(TheCoreParams.LANG, "Unknown");

    std::string longName(5000, 'n');
    SetCoreText(TheCoreParams.UNIQUE_NAME, longName);
    // A 5000-character source fills 1023 characters of the 1024-byte field, leaving the last byte
    // for the terminator.
    EXPECT_EQ(std::strlen(TheCoreParams.UNIQUE_NAME), 1023u);
    EXPECT_EQ(TheCoreParams.COEFFS, afterLang);  // the next field is untouched

    SetCoreText(TheCoreParams.COEF_FILE, longName);
    EXPECT_EQ(std::strlen(TheCoreParams.COEF_FILE), 1023u);

    // Through a table entry, as the exchange does.
    const CoreParamEntry* lang = GetCoreParam(27);
    // This form takes the size from the entry, and 8 bytes cut "verilog-2001" to "verilog".
    SetCoreText(lang->textField, lang->textSize, "verilog-2001");
    EXPECT_STREQ(TheCoreParams.LANG, "verilog");
    SetCoreText(lang->textField, 0, "x");  // no room at all: nothing is written
    EXPECT_STREQ(TheCoreParams.LANG, "verilog");
}

}  // namespace
