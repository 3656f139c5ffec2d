#pragma once
// The program's one ordered store of options (key/value texts, UTF-8), filled
// from the command line on first use. Free of wxWidgets so that the generator
// and its tests can read options without a display; the "CLI" page
// (CommandLine) shows and wraps this store.
#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>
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

    // The run-mode tests on this store (the free functions below ask Options()).
    bool GeneratorMode() const;  // GeneratorPhase "Generator", else the program's name
    bool ValidatorMode() const;  // the program's name alone
    bool Vhdl() const;           // HDL is exactly "VHDL"
    bool TgiUrl() const;         // url is not empty

    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear();

private:
    // The first entry of a key, or null.
    const Entry* FindFirst(const std::string& key) const;
    void Append(const std::string& key, const std::string& value);

    std::vector<Entry> entries_;
    // Every key's first position in entries_: a script may store many
    // thousand device entries, and each would otherwise search all before it.
    std::unordered_map<std::string, std::size_t> firstOfKey_;
    // The lengths of the stored keys: the only prefix lengths worth asking for.
    std::set<std::size_t> keyLengths_;
};

// The process arguments the store parses on its first use (set once by the app).
// The first is the program's path as ResolveProgramPath gives it.
void SetProgramArguments(const std::vector<std::string>& args);
// Called once right after the store has parsed the arguments (the VLNV fetch),
// and only when option url is given; the TGI link installs its part here. The
// hook may read Options(): it gets the same, already parsed store.
using OptionStoreCreatedHook = void (*)(OptionStore&);
void SetOptionStoreCreatedHook(OptionStoreCreatedHook hook);
// Sets VLNV_N to the product word, then runs the created hook in TGI mode.
void FetchVlnv(OptionStore& store);

// The one store; created and parsed on first use.
OptionStore& Options();
// Empties the store and fills it again as on its first use, so that tests
// start from the options the program starts with.
void ResetOptions();

bool IsGeneratorMode();
bool IsValidatorMode();
// A generator or validator run: nobody is there to answer a box.
bool IsUnattendedRun();
bool IsVhdl();
bool HasTgiUrl();
