#pragma once
// The program's one ordered store of options (key/value texts, UTF-8), filled
// from the command line on first use. Free of wxWidgets so that the generator
// and its tests can read options without a display; the "CLI" page
// (CommandLine) shows and wraps this store.
#include <string>
#include <vector>

class OptionStore {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    // Fills the store from the program's arguments (the first is the program's path).
    void ParseArguments(const std::vector<std::string>& args);
    // Value of the first entry with exactly this key; empty when there is none.
    std::string GetValue(const std::string& key) const;
    // Replaces the value of the first entry with this key, or appends one.
    void SetValue(const std::string& key, const std::string& value);
    // Device-keyed lookup: exact key, then stored prefix, then same digits.
    std::string GetDeviceValue(const std::string& key) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

// The process arguments the store parses on its first use (set once by the app).
void SetProgramArguments(const std::vector<std::string>& args);
// Called once right after the store has parsed the arguments (the VLNV fetch);
// the TGI link installs its part here.
using OptionStoreCreatedHook = void (*)(OptionStore&);
void SetOptionStoreCreatedHook(OptionStoreCreatedHook hook);

// The one store; created and parsed on first use.
OptionStore& Options();

bool IsGeneratorMode();
bool IsValidatorMode();
bool IsVhdl();
bool HasTgiUrl();
