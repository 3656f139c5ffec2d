// The script interpreter: the Generator's line operation and the runners of
// script files and of the built-in device table.
#include "config/run/ScriptInterpreter.h"

#include "base/FilePaths.h"
#include "base/OptionStore.h"
#include "base/PlainText.h"
#include "base/TextBytes.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/FilterValidation.h"
#include "config/run/GenerationDriver.h"
#include "config/run/Generator.h"
#include "framework/BasePage.h"
#include "framework/CommandLine.h"
#include "framework/ExtMessageBox.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/WxText.h"
#include "widgets/FileChooser.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/window.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>

ShuttleStrings ScriptShuttle;
ScriptGeneration ScriptGenerateVhdl = GenerateVhdl;
ScriptGeneration ScriptGenerateVerilog = GenerateVerilog;

namespace {

// The "CLI" grid shows the store again, with what a script added. Only a page
// that exists: a script run before the window is built has no grid to fill.
void RefillOptionGrid()
{
    for (int i = 0; i < PageCount(); ++i)
        if (auto* options = dynamic_cast<CommandLine*>(PageAt(i)))
            options->FillGrid();
}

void RunGeneration(ScriptGeneration generation)
{
    if (generation)
        generation();
}

// Every page takes the collected values (each parameter not named takes its
// default), the controls show them without reading them back, the filter page
// is validated once (its layout following a new filter type at once), and the
// window is drawn again.
void LoadPagesFromScript()
{
    ScriptShuttle.Loading = true;
    for (int i = 0; i < PageCount(); ++i)
        PageAt(i)->TransferParams(ScriptShuttle);
    {
        const ControlEventsOff eventsOff;
        RebuildAllPages();
        ValidateFilterPage();
    }
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
        top->Refresh(true);
        top->Update();
    }
}

// Nothing there, or why what is there cannot be read as a script.
ScriptFileRead CheckScriptFile(const std::string& native)
{
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0)
        return {errno == ENOENT ? ScriptFileRead::Absent : ScriptFileRead::Unreadable, errno};
    if (S_ISDIR(info.st_mode))
        return {ScriptFileRead::Unreadable, EISDIR};
    // A pipe or a device could keep the run waiting for ever: regular files only.
    if (!S_ISREG(info.st_mode))
        return {ScriptFileRead::Unreadable, 0};
    return {ScriptFileRead::Ran, 0};
}

}  // namespace

std::string ScriptFileRead::Reason() const
{
    if (error != 0)
        return std::generic_category().message(error);
    return state == Ran ? std::string() : std::string("Not a regular file");
}

void Generator::ExecuteScriptLine(const std::string& line)
{
    // Bytes that are not UTF-8 are read as Latin-1; splitting and trimming
    // look at ASCII only, which no UTF-8 sequence holds.
    const std::string text = Utf8OrLatin1(line);
    const size_t blank = text.find(' ');
    const std::string rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    const size_t equals = rest.find('=');
    const wxString command = ToWxString(TrimText(text.substr(0, blank))).Upper();
    const std::string name = TrimText(rest.substr(0, equals));
    const std::string value = equals == std::string::npos ? std::string() : TrimText(rest.substr(equals + 1));

    if (command == "SET")
        ScriptShuttle.SetValue(ToWxString(name), ToWxString(value));
    else if (command == "DIE_SIZE")
        Options().SetValue("DIE_SIZE_" + name, value);
    else if (command == "PHY_MAX")
        Options().SetValue("PHY_MAX_" + name, value);
    else if (command == "VHDL")
        RunGeneration(ScriptGenerateVhdl);
    else if (command == "VERILOG")
        RunGeneration(ScriptGenerateVerilog);
    else if (command == "TO_GUI")
        LoadPagesFromScript();
}

ScriptFileRead RunScriptFile(const std::string& path)
{
    const std::string native = NativePath(path);
    const ScriptFileRead read = CheckScriptFile(native);
    if (read.state != ScriptFileRead::Ran)
        return read;
    std::ifstream file(native, std::ios::binary);
    if (!file)
        return {ScriptFileRead::Unreadable, errno};
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    if (file.bad())
        return {ScriptFileRead::Unreadable, errno != 0 ? errno : EIO};
    file.close();

    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        size_t length = end - start;
        // CR LF ends read as LF, as a text-mode read gives them.
        if (length > 0 && end < content.size() && content[end - 1] == '\r')
            --length;
        if (length > 0)
            TheGenerator.ExecuteScriptLine(content.substr(start, length));
        start = end + 1;
    }
    RefillOptionGrid();
    return read;
}

void RunScriptFileSaying(const std::string& path, bool absentSaid)
{
    const ScriptFileRead read = RunScriptFile(path);
    if (read.state == ScriptFileRead::Unreadable || (absentSaid && read.state == ScriptFileRead::Absent))
        SayProblem(ToWxString("Could not read the script \"" + NativePath(path) + "\": " + read.Reason() +
                              "; it was not run"),
                   wxS("Script"));
}

void RunBuiltinScript(int mode)
{
    for (const char* line : DeviceTable)
        TheGenerator.ExecuteScriptLine(line);
    if (mode == 1) {
        static const char* const testLines[] = {
            "SET LANG = vhdl", "TO_GUI",
            "TO_GUI", "VHDL", "VERILOG",
            "TO_GUI", "VHDL", "VERILOG",
        };
        for (const char* line : testLines)
            TheGenerator.ExecuteScriptLine(line);
    }
    RefillOptionGrid();
}

void ExecuteScript1() { RunBuiltinScript(1); }

void ExecuteScript2() { RunBuiltinScript(2); }

void RunScriptOption()
{
    const std::string script = Options().GetValue("Script");
    if (!script.empty())
        RunScriptFileSaying(script, true);
}

void ScriptFromFile()
{
    wxFileDialog dialog(nullptr, "Load Script From...", "", "Script.txt", "*.txt",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (ShowFileChooser(dialog) == wxID_OK)
        RunScriptFileSaying(ToUtf8(dialog.GetPath()), true);
}
