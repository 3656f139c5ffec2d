#pragma once
// The coefficient text, line by line: which lines start a set and with which
// number, which lines hold a coefficient, and a coefficient's value and bits
// in radix 2, 10 or 16. One model for every reader of the text:
//
// - The lenient reading is the array writers': it never refuses a line.
//   Characters that do not belong to the radix are dropped, a line without
//   any is skipped, values are cut to the coefficient width.
// - The strict reading is for the coefficient checker and the radix
//   conversion: a line is one number or it is refused. On every text that
//   the strict reading accepts within the checker's ranges, both readings
//   give the same sets and the same values (see the strict section for the
//   conditions the checker must add).
//
// The text format: lines separated by line feeds, empty lines ignored
// everywhere. A set line holds the key "coefficient_set_" and a decimal set
// number; every other non-empty line is one coefficient in the radix:
// digits 0 and 1, decimal digits with a leading "-" for a negative value, or
// hexadecimal digits in either case; optionally followed by ";". In radix 2
// and 16 the digits are the coefficient's bit pattern.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The key of a set line.
constexpr std::string_view CoefficientSetKey = "coefficient_set_";

// Bit counts of a coefficient are cut to this: widths above it mean nothing
// for 64-bit values and would only inflate the array file.
constexpr int MaxCoefBits = 64;

// The writers' digit limits: a longer line is read in part (as the limits
// differ, two writers can then disagree; the strict reading flags it).
constexpr std::size_t HexBitsDigits = 9;   // radix 16, AsWritten: digits expanded to bits
constexpr std::size_t Base16Digits = 32;   // radix 16, ByValue: digits read (ParseBase16)
constexpr std::size_t Base2Digits = 128;   // radix 2, ByValue: digits read (ParseBase2)

// ===========================================================================
// Lenient reading: the array writers' rules.

// The number of a set line, else -1. The key may stand anywhere in the line;
// after it come blanks or tabs, an optional sign and decimal digits (the
// number saturates at the 32-bit bounds; no digits give 0). The line is a
// set line when that number is not 0, or when the character right after the
// key is "0": "coefficient_set_0" is set number 0, while the key alone or
// followed by a letter is no set line (it is read as a coefficient line).
// A negative number is returned as it is; the writers take a line with a
// negative number for a coefficient line.
int CoefficientSetNumber(std::string_view line);

// Whether a character of a coefficient line is taken: radix 2 "0" and "1";
// radix 10 the decimal digits, and "-" when coefUnsigned is 0; radix 16 the
// hexadecimal digits; any other radix nothing.
bool IsCoefficientChar(int radix, int coefUnsigned, char ch);

// The characters of the line that IsCoefficientChar takes, in order.
std::string CoefficientChars(std::string_view line, int radix, int coefUnsigned);

// The two writers convert radix 2 and 16 differently (radix 10 alike).
enum class CoefficientConversion {
    AsWritten,  // folded, interpolating, decimating arrays: the digits themselves
    ByValue,    // enumerated arrays: the digits' value
};

// The bits of one coefficient from its taken characters, most significant
// first, exactly min(width, MaxCoefBits) of them (a width below 0 gives none):
// - radix 10: the low bits of CoefficientDecimalValue's two's complement;
// - radix 16, AsWritten: the first HexBitsDigits digits expanded to four
//   bits each, of which the low ones are kept, or zero-filled;
// - radix 16, ByValue: the low bits of ParseBase16;
// - radix 2, AsWritten: the last `width` digits, or the digits zero-filled;
// - radix 2, ByValue: the low bits of ParseBase2;
// - any other radix: the empty text.
std::string CoefficientBits(std::string_view chars, int radix, int width, CoefficientConversion conversion);
// The same, appended to out.
void AppendCoefficientBits(std::string& out, std::string_view chars, int radix, int width,
                           CoefficientConversion conversion);

// Radix 10: the leading "-" and digits of the taken characters, modulo 2^64
// ("-" alone gives 0). The writers print it as the line's comment.
int64_t CoefficientDecimalValue(std::string_view chars);

// Value of up to Base16Digits leading hexadecimal digits, modulo 2^64; stops
// at the first other character.
uint64_t ParseBase16(std::string_view digits);
// Value of up to Base2Digits leading characters "0" and "1", modulo 2^64;
// stops at the first other character.
uint64_t ParseBase2(std::string_view digits);
// "0000" to "1111" for one hexadecimal digit ("0000" for any other character).
const char* HexDigitBits(char digit);

// The low `width` bits of a value (width within 0..MaxCoefBits, else
// brought into it): the pattern an array element holds.
uint64_t CoefficientPattern(int64_t value, int width);
// A pattern of `width` bits (1..MaxCoefBits) read as two's complement.
int64_t SignedCoefficient(uint64_t pattern, int width);
// The low `width` bits of a value as "0" and "1", most significant first
// (width brought into 0..MaxCoefBits).
void AppendPatternBits(std::string& out, uint64_t value, int width);

// One non-empty line as the writers take it.
struct CoefficientLine {
    enum Kind { Skipped, Set, Coefficient };
    Kind kind = Skipped;       // Skipped: no set line and no character taken
    int setNumber = 0;         // Set: the number written in the line
    bool opensFirstSet = false;// Coefficient: the first one before any set
                               // line; it opens set 1 as if "coefficient_set_1"
                               // stood before it (a later set line then
                               // starts set 2)
    int64_t set = 0;           // Set, Coefficient: the set's position, from 1
                               // (counted, whatever number the line carries)
    int64_t index = 0;         // Coefficient: the position in its set, from 0
    std::string chars;         // Coefficient: CoefficientChars of the line
};

// Walks the lines of one text in order and numbers sets and coefficients as
// the writers do: array element (set - 1, index), VHDL index
// perSet * (set - 1) + index.
class CoefficientLineReader {
public:
    CoefficientLineReader(int radix, int coefUnsigned);
    // The line's reading; valid until the next call.
    const CoefficientLine& Read(std::string_view line);

private:
    int radix_;
    int coefUnsigned_;
    int64_t set_ = 0;
    int64_t index_ = 0;
    CoefficientLine line_;
};

// ===========================================================================
// Strict reading: the checker's and the radix conversion's rules.
//
// For the writers to read the same sets and values as the checker on every
// text the checker passes, the checker accepts a text only when
// - every set line is a StrictSetLine that begins the line, is valid and
//   carries a number from 1 up (the checker's "next set" numbers do);
// - every coefficient line is a valid StrictCoefficient without `negative`
//   in radix 2 and 16 (the writers drop a "-" there), `withinWriterLimits`,
//   and its value within the range of the coefficient width (the checker's
//   ranges lie well inside 32 bits);
// - no coefficient line stands before the first set line (the writers open
//   set 1 for it, the checker's counts restart at the first set line).
// Then each coefficient's lenient bits are CoefficientPattern (value, width),
// in radix 10 also for negative values, and its set and index are the
// checker's counts.

struct StrictNumber {
    bool valid = false;        // the text is one number by the rules below
    bool negative = false;     // a "-" was written before the digits
    bool overflowed = false;   // the magnitude does not fit 64 bits (value saturated)
    bool withinWriterLimits = true;  // the characters the writers take stay
                               // within their digit limits (radix 16: at most
                               // HexBitsDigits, radix 2: at most Base2Digits),
                               // so every writer reads this value
    int64_t value = 0;         // the number as written, never sign-extended:
                               // radix 10 "-5" is -5, radix 16 "FF" is 255,
                               // radix 2 "11111111" is 255
};

// A coefficient line as one number in radix 2, 10 or 16: optional leading
// white space (blank, tab, line feed, vertical tab, form feed, carriage
// return), an optional "+" or "-", in radix 16 an optional "0x" or "0X",
// digits of the radix (letters in either case), then one optional ";", then
// optional white space ("5;" and "5; " pass, "5 ;" and "5;;" do not). These
// are the rules of ParseRadixInteger, without its 32-bit bound and without
// sign extension. Any other radix is never valid.
StrictNumber ReadStrictCoefficient(std::string_view line, int radix);

struct StrictSetLine {
    bool isSetLine = false;  // the line begins with "coefficient_set_" in its first column
    StrictNumber number;     // the rest of the line read in radix 10, with
                             // only blanks and tabs as leading white space;
                             // valid only within the signed 32-bit range
};

// A set line as the checker reads it. A valid number from 1 up is the number
// CoefficientSetNumber gives. A number beyond 32 bits is not valid: the
// writers saturate it (coefficient_set_2147483648 reads as 2147483647 there).
StrictSetLine ReadStrictSetLine(std::string_view line);
