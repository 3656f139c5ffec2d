// The script interpreter: the Generator's line operation and the runners of
// script files and of the built-in device table.
#include "config/run/ScriptInterpreter.h"

#include "base/FilePaths.h"
#include "base/OptionStore.h"
#include "base/TextBytes.h"
#include "config/filter/DeviceTable.h"
#include "config/filter/FilterValidation.h"
#include "config/run/GenerationDriver.h"
#include "config/run/Generator.h"
#include "framework/BasePage.h"
#include "framework/CommandLine.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "framework/WxText.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/window.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

ShuttleStrings ScriptShuttle;
ScriptGeneration ScriptGenerateVhdl = GenerateVhdl;
ScriptGeneration ScriptGenerateVerilog = GenerateVerilog;

namespace {

bool IsWhiteSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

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

bool IsReadableFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

wxString TrimText(const wxString& text)
{
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void Generator::ExecuteScriptLine(const std::string& line)
{
    const std::string utf8 = Utf8OrLatin1(line);
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    const size_t blank = text.find(' ');
    const wxString rest = blank == wxString::npos ? wxString() : text.substr(blank + 1);
    const size_t equals = rest.find('=');
    const wxString command =
        TrimText(blank == wxString::npos ? text : text.substr(0, blank)).Upper();
    const wxString name = TrimText(equals == wxString::npos ? rest : rest.substr(0, equals));
    const wxString value = equals == wxString::npos ? wxString() : TrimText(rest.substr(equals + 1));

    if (command == "SET")
        ScriptShuttle.SetValue(name, value);
    else if (command == "DIE_SIZE")
        Options().SetValue("DIE_SIZE_" + ToUtf8(name), ToUtf8(value));
    else if (command == "PHY_MAX")
        Options().SetValue("PHY_MAX_" + ToUtf8(name), ToUtf8(value));
    else if (command == "VHDL")
        RunGeneration(ScriptGenerateVhdl);
    else if (command == "VERILOG")
        RunGeneration(ScriptGenerateVerilog);
    else if (command == "TO_GUI")
        LoadPagesFromScript();
}

void RunScriptFile(const std::string& path)
{
    const std::string native = NativePath(path);
    if (!IsReadableFile(native))
        return;
    std::ifstream file(native, std::ios::binary);
    if (!file)
        return;
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    if (file.bad())
        return;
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
        RunScriptFile(script);
}

void ScriptFromFile()
{
    wxFileDialog dialog(nullptr, "Load Script From...", "", "Script.txt", "*.txt",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() == wxID_OK)
        RunScriptFile(ToUtf8(dialog.GetPath()));
}
