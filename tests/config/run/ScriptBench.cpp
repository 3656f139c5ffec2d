// Script throughput: script files of many SET lines with distinct names (the
// script store) and of as many PHY_MAX lines (device entries in the option
// store), read from disk and run line by line. The time per line should stay
// the same as the count grows. Then the device lookups in the largest store.
// Prints figures only; never fails on a time.
// "--small" runs small scripts.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <wx/init.h>

#include "base/OptionStore.h"
#include "config/run/ScriptInterpreter.h"
#include "framework/ShuttleStrings.h"
#include "support/TempDirectory.h"

namespace {

std::string MakeScript(const char* command, int lines)
{
    std::string script;
    script.reserve(static_cast<size_t>(lines) * 32);
    for (int i = 0; i < lines; ++i)
        script += std::string(command) + " NAME_" + std::to_string(i) + " = " + std::to_string(i % 1000) + "\n";
    return script;
}

// Seconds for one run of the script, on empty stores; `stored` is the number
// of entries the command's store holds afterwards (one per line).
double TimeScript(const std::string& path, const char* command, int lines, size_t& stored)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << MakeScript(command, lines);
    }
    ScriptShuttle.Clear();
    Options().Clear();
    const auto start = std::chrono::steady_clock::now();
    RunScriptFile(path);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    stored = std::strcmp(command, "SET") == 0 ? ScriptShuttle.Names().size() : Options().Entries().size();
    return elapsed.count();
}

// Microseconds per device lookup in the store the last PHY_MAX run left:
// an exact key, a stored prefix of the asked key, and the same-digits step
// (which searches the entries when the other two miss).
void TimeDeviceLookups(int lines)
{
    const struct {
        const char* step;
        std::string key;
    } lookups[] = {
        {"exact", "PHY_MAX_NAME_" + std::to_string(lines - 1)},
        {"prefix", "PHY_MAX_NAME_" + std::to_string(lines - 1) + "D"},
        {"digits", "PHY_MAX_OTHER_" + std::to_string(lines - 1)},
    };
    for (const auto& lookup : lookups) {
        const int repeats = 200;
        std::string value;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            value = Options().GetDeviceValue(lookup.key);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("lookup %-7s among %d entries: %10.2f microseconds (value %s)\n", lookup.step, lines,
                    1e6 * elapsed.count() / repeats, value.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool small = argc > 1 && std::strcmp(argv[1], "--small") == 0;
    wxInitializer library;
    const TempDirectory dir;
    if (dir.Path().empty()) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string path = dir.Path() + "/script.txt";

    std::printf("%-8s %8s %8s %10s %18s\n", "command", "lines", "stored", "seconds", "microseconds/line");
    const int counts[] = {small ? 500 : 25000, small ? 1000 : 50000, small ? 2000 : 100000};
    for (const char* command : {"SET", "PHY_MAX"}) {
        for (const int lines : counts) {
            size_t stored = 0;
            const double seconds = TimeScript(path, command, lines, stored);
            std::printf("%-8s %8d %8zu %10.3f %18.2f\n", command, lines, stored, seconds, 1e6 * seconds / lines);
        }
    }
    TimeDeviceLookups(counts[2]);
    return 0;
}
