// The ordered option store, its command-line parsing, device lookups and the
// run-mode tests.
#include "base/OptionStore.h"

#include <cstddef>

#include "base/FilterCodes.h"
#include "base/PlainText.h"

namespace {

const char kDefaultUniqueName[] = "some_module_name_";
const char kProductWord[] = "Tapvane";

std::vector<std::string>& ProgramArguments()
{
    static std::vector<std::string> args;
    return args;
}

OptionStoreCreatedHook& CreatedHook()
{
    static OptionStoreCreatedHook hook = nullptr;
    return hook;
}

std::string DigitsOf(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The program's file name, compared without regard to letter case; a name
// with or without the ".exe" of the installed Windows program selects the run.
bool ProgramNameIs(const std::string& programPath, const std::string& name)
{
    std::string path = BackslashSeparators(programPath);
    std::size_t slash = path.rfind('\\');
    std::string file = UpperAscii(slash == std::string::npos ? path : path.substr(slash + 1));
    std::string wanted = UpperAscii(name);
    return file == wanted + ".EXE" || file == wanted;
}

}  // namespace

void OptionStore::Clear()
{
    entries_.clear();
    firstOfKey_.clear();
    keyLengths_.clear();
}

const OptionStore::Entry* OptionStore::FindFirst(const std::string& key) const
{
    const auto found = firstOfKey_.find(key);
    return found == firstOfKey_.end() ? nullptr : &entries_[found->second];
}

void OptionStore::Append(const std::string& key, const std::string& value)
{
    // A repeated key keeps the position of its first entry.
    firstOfKey_.emplace(key, entries_.size());
    keyLengths_.insert(key.size());
    entries_.push_back({key, value});
}

void OptionStore::ParseArguments(const std::vector<std::string>& args)
{
    std::string program = args.empty() ? std::string() : args[0];
    Append("Exe", program);

    std::string dir = BackslashSeparators(program);
    std::size_t slash = dir.rfind('\\');
    dir = (slash == std::string::npos || slash == 0) ? std::string() : dir.substr(0, slash);
    Append("ExePath", dir + "\\");

    // A bare argument fills the value of the latest key while that is still
    // empty; the ExePath entry is never empty, so leading bare ones drop out.
    std::size_t current = entries_.size() - 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.empty() && arg[0] == '-') {
            Append(arg.substr(1), std::string());
            current = entries_.size() - 1;
        } else if (entries_[current].value.empty()) {
            entries_[current].value = arg;
        }
    }

    if (GetValue("UniqueName").empty())
        SetValue("UniqueName", kDefaultUniqueName);
    const std::string die = GetValue("Die");
    if (GetValue("FamilyInteger").empty() && !die.empty())
        SetValue("FamilyInteger", std::to_string(StartsWith(die, "BRX") ? FamilyBrontal : FamilyQuellon2));
}

std::string OptionStore::GetValue(const std::string& key) const
{
    const Entry* entry = FindFirst(key);
    return entry ? entry->value : std::string();
}

void OptionStore::SetValue(const std::string& key, const std::string& value)
{
    const auto found = firstOfKey_.find(key);
    if (found != firstOfKey_.end())
        entries_[found->second].value = value;
    else
        Append(key, value);
}

std::string OptionStore::GetDeviceValue(const std::string& key) const
{
    if (const Entry* entry = FindFirst(key))
        return entry->value;
    // The first stored key that is a prefix of the asked one: of the asked
    // key's own prefixes, the one stored first. An empty key (a lone "-" on
    // the command line) is a prefix of every key; letting it answer would
    // give every device the same stray value.
    std::size_t first = entries_.size();
    for (const std::size_t length : keyLengths_) {
        if (length == 0)
            continue;
        if (length >= key.size())
            break;
        const auto found = firstOfKey_.find(key.substr(0, length));
        if (found != firstOfKey_.end() && found->second < first)
            first = found->second;
    }
    if (first < entries_.size())
        return entries_[first].value;

    std::size_t underscore = key.rfind('_');
    std::string prefix = "_";
    std::string digits;
    if (underscore == std::string::npos) {
        digits = DigitsOf(key);
    } else {
        if (underscore > 0)
            prefix = key.substr(0, underscore) + "_";
        digits = DigitsOf(key.substr(underscore + 1));
    }
    for (const Entry& e : entries_)
        if (StartsWith(e.key, prefix) && DigitsOf(e.key.substr(prefix.size())) == digits)
            return e.value;
    return std::string();
}

bool OptionStore::GeneratorMode() const
{
    const std::string phase = GetValue("GeneratorPhase");
    if (!phase.empty())
        return phase == "Generator";
    return ProgramNameIs(GetValue("Exe"), "TapvaneGenerator");
}

bool OptionStore::ValidatorMode() const
{
    return ProgramNameIs(GetValue("Exe"), "TapvaneValidator");
}

bool OptionStore::Vhdl() const
{
    return GetValue("HDL") == "VHDL";
}

bool OptionStore::TgiUrl() const
{
    return !GetValue("url").empty();
}

void SetProgramArguments(const std::vector<std::string>& args)
{
    ProgramArguments() = args;
}

void SetOptionStoreCreatedHook(OptionStoreCreatedHook hook)
{
    CreatedHook() = hook;
}

void FetchVlnv(OptionStore& store)
{
    store.SetValue("VLNV_N", kProductWord);
    if (store.TgiUrl() && CreatedHook())
        CreatedHook()(store);
}

OptionStore& Options()
{
    static OptionStore store;
    static bool created = false;
    // Marked before parsing: the VLNV fetch looks options up while the store
    // is still being made and must find this same store.
    if (!created) {
        created = true;
        store.ParseArguments(ProgramArguments());
        FetchVlnv(store);
    }
    return store;
}

void ResetOptions()
{
    OptionStore& store = Options();
    store.Clear();
    store.ParseArguments(ProgramArguments());
    FetchVlnv(store);
}

bool IsGeneratorMode()
{
    return Options().GeneratorMode();
}

bool IsValidatorMode()
{
    return Options().ValidatorMode();
}

bool IsUnattendedRun()
{
    return IsGeneratorMode() || IsValidatorMode();
}

bool IsVhdl()
{
    return Options().Vhdl();
}

bool HasTgiUrl()
{
    return Options().TgiUrl();
}
