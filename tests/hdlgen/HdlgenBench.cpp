// Generation throughput: the largest configuration the filter page allows
// (1024 taps, 16 sets, width 18) in radix 16 and radix 10, both languages,
// files written; then larger texts to show that time grows linearly.
// Prints figures only; never fails on a time. "--small" runs a tiny input.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/OptionStore.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/GenerateCore.h"
#include "hdlgen/OutputFileTable.h"
#include "support/FixedCoefficientText.h"
#include "support/TempDirectory.h"

namespace {

// Builds a repeatable coefficient text: one header line per set, then one value line per tap. The
// values come from a linear congruential generator seeded at 12345, so every run and every
// configuration times the same values. The text has sets × (taps + 1) lines, which is the figure
// main reports.
std::string MakeText(int sets, int taps, int radix)
{
    std::string text;
    unsigned seed = 12345;
    for (int s = 1; s <= sets; ++s) {
        text += "coefficient_set_" + std::to_string(s) + "\n";
        for (int t = 0; t < taps; ++t) {
            seed = seed * 1103515245u + 12345u;
            // The remainder lies in 0..262143, and subtracting 131072 gives -131072..131071, the
            // 18-bit signed range; a remainder of 0 gives -131072.
            int value = static_cast<int>((seed >> 8) % 262144u) - 131072;  // 18-bit signed
            char line[32];
            // Radix 16 masks the value to 18 bits, so a negative value prints as five hex digits
            // of its two's complement (-1 prints as 3FFFF). Radix 10 prints the signed value
            // followed by a semicolon.
            if (radix == 16)
                std::snprintf(line, sizeof line, "%05X\n", static_cast<unsigned>(value) & 0x3FFFFu);
            else
                std::snprintf(line, sizeof line, "%d;\n", value);
            text += line;
        }
    }
    return text;
}

// Seconds for one generation of this text.
double TimeGeneration(int sets, int taps, int radix, bool vhdl, int arch)
{
    // Every call starts again from the defaults, so no field from the previous configuration
    // carries over; the language is set both in the record and in the HDL option.
    SetCoreDefaults();
    SetCoreText(TheCoreParams.LANG, vhdl ? "vhdl" : "verilog");
    Options().SetValue("HDL", vhdl ? "VHDL" : "VERILOG");
    TheCoreParams.CFG_ARCH = arch;
    TheCoreParams.TAPS = static_cast<uint32_t>(taps);
    TheCoreParams.COEF_SETS = static_cast<uint32_t>(sets);
    TheCoreParams.COEF_WIDTH = 18;
    TheCoreParams.RADIX = radix;
    FixedCoefficientText::Text() = MakeText(sets, taps, radix);
    // Building the text and emptying the file table happen before the clock starts, so only
    // GenerateCore is timed; without the reset, entries from earlier runs would pile up in the
    // table, whose capacity is bounded.
    TheOutputFileTable.Reset();
    auto start = std::chrono::steady_clock::now();
    GenerateCore();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

}  // namespace

int main(int argc, char** argv)
{
    bool small = argc > 1 && std::strcmp(argv[1], "--small") == 0;
    // An empty path means the temporary directory could not be made.
    const TempDirectory dir;
    if (dir.Path().empty()) {
        std::perror("mkdtemp");
        return 1;
    }
    // The trailing slash matters because the table joins this directory and each relative path
    // with no separator between them.
    Options().SetValue("WorkDirectory", dir.Path() + "/");
    Options().SetValue("UniqueName", "bench_");
    const FixedCoefficientText source;

    const int taps = small ? 9 : 1024;
    const int sets = small ? 2 : 16;
    std::printf("%-8s %-6s %-5s %10s %10s %14s\n", "arch", "lang", "radix", "lines", "seconds", "lines/second");
    for (int arch : {1, 2}) {
        for (bool vhdl : {true, false}) {
            for (int radix : {16, 10}) {
                // The best of five runs is kept to damp scheduling noise; 1e9 seconds is only a
                // starting value that any real run beats.
                double best = 1e9;
                for (int run = 0; run < (small ? 1 : 5); ++run)
                    best = std::min(best, TimeGeneration(sets, taps, radix, vhdl, arch));
                // For example, 16 sets of 1024 taps give 16 × 1025 = 16400 lines.
                double lines = static_cast<double>(sets) * (taps + 1);
                std::printf("%-8s %-6s %-5d %10.0f %10.5f %14.0f\n", arch == 1 ? "enum" : "folded",
                            vhdl ? "vhdl" : "vlog", radix, lines, best, lines / best);
            }
        }
    }
    if (!small) {
        std::printf("\nscaling (enumerated, VHDL, radix 10, 1024 taps):\n");
        // Each step quadruples the set count, so linear growth shows as a roughly constant ns/line
        // column.
        for (int scaledSets : {16, 64, 256, 1024}) {
            double seconds = 1e9;
            for (int run = 0; run < 3; ++run)
                seconds = std::min(seconds, TimeGeneration(scaledSets, 1024, 10, true, 1));
            double lines = scaledSets * 1025.0;
            std::printf("%6d sets %10.0f lines %10.5f s %12.1f ns/line\n", scaledSets, lines, seconds,
                        seconds * 1e9 / lines);
        }
    }
    return 0;
}
