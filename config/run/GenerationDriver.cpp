// The generation driver and the component that lists a generation's files.
#include "config/run/GenerationDriver.h"

#include "base/FilePaths.h"
#include "base/OptionStore.h"
#include "base/OutputReport.h"
#include "base/PlainText.h"
#include "base/TextBytes.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/TapvaneExtPage.h"
#include "config/link/ShuttleTgi.h"
#include "config/link/TgiLink.h"
#include "config/run/Generator.h"
#include "config/run/ParameterExchange.h"
#include "framework/ExtMessageBox.h"
#include "framework/WxText.h"
#include "hdlgen/GenerateCore.h"
#include "hdlgen/OutputFileTable.h"
#include "ipxact/SpiritComponent.h"
#include "ipxact/SpiritFileDescriptor.h"
#include "ipxact/SpiritFileSet.h"
#include "ipxact/SpiritView.h"
#include "tgi/Tgiclient.h"

#include <wx/string.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The names and texts the driver hands to the suite and writes into the component.
const Vlnv SubGenerator("Varrow", "Blockwright", "vzrgeno", "1.0");
const char GenFileName[] = "GENFILE";
const char DestinationName[] = "DESDIR";
const char RequestSuffix[] = ".gen";
const char VhdlFileType[] = "VHDLSource";
const char VerilogFileType[] = "verilogSource";
const char ComponentSuffix[] = "TAPVANE";
const char ComponentExtension[] = ".cxf";
const char LogicalName[] = "TAPVANE_LIB";
const char VhdlStimulusPrefix[] = "rtl\\vhdl\\test\\user\\";
const char VhdlFolder[] = "vhdl\\";
const char VerilogFolder[] = "vlog\\";
const char IncludeFileVendorExtension[] = "isIncludeFile";
const char RegisteredFileName[] = "CXF";
const wxString GenerationCaption = wxS("Generation");
const wxString FaultyCoefficientsText = wxS("The coefficient text does not pass its check");
const wxString RefusedValueText = wxS("The \"Configuration\" page refuses ");
const wxString AsItStands = wxS("; generated as it stands");

// The views and file sets, in the order they are added.
struct FileSetRow {
    OutputFileKind kind;
    const char* view;
    const char* fileSet;
};

const FileSetRow FileSets[] = {
    {OutputHdlSource, "HDL", "HDL_FILESET"},
    {OutputStimulus, "Simulation", "STIMULUS_FILESET"},
    {OutputOther, "Other", "OTHER_FILESET"},
};

// The folder of a request path: everything before its last backslash; empty
// when there is none or it is the first character.
std::string RequestFolder(const std::string& path)
{
    const std::size_t last = path.rfind('\\');
    return last == std::string::npos || last == 0 ? std::string() : path.substr(0, last);
}

bool IsModuleNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The character that starts at byte `at`, as a person can read it: quoted
// when it is printable ASCII, else its code point (a UTF-8 sequence) or,
// failing that, the byte.
std::string CharacterAt(const std::string& text, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    char shown[32];
    if (lead >= 0x20 && lead < 0x7F) {
        std::snprintf(shown, sizeof shown, "\"%c\"", lead);
        return shown;
    }
    char32_t code = 0;
    if (StrictUtf8Length(std::string_view(text).substr(at), code) != 0)
        std::snprintf(shown, sizeof shown, "U+%04X", static_cast<unsigned>(code));
    else
        std::snprintf(shown, sizeof shown, "byte 0x%02X", lead);
    return shown;
}

// Option UniqueName becomes part of HDL identifiers and of file names below
// the work directory: anything but ASCII letters, digits and "_" could take
// a file elsewhere or give names no tool accepts. Such a name stops the
// generation before it writes or asks anything; the person is told why.
bool ModuleNameFits()
{
    const std::string name = Options().GetValue("UniqueName");
    const auto foreign = std::find_if_not(name.begin(), name.end(), IsModuleNameByte);
    if (foreign == name.end())
        return true;
    SayProblem(ToWxString("Option UniqueName holds " +
                          CharacterAt(name, static_cast<std::size_t>(foreign - name.begin())) +
                          ": a module name takes letters, digits and \"_\" only; nothing was generated"),
               GenerationCaption);
    return false;
}

// What the coefficient page's own check finds wrong with the text about to be
// generated; empty when it passes or there is no page. The bytes generated
// stay as they are: suites and stored designs rely on them.
wxString CoefficientFindings()
{
    return TheCoefficientPage ? TheCoefficientPage->CheckFindings() : wxString();
}

// What the filter page's checks refuse, one line for each value:
// "TAPS = 1000 ("'Number of Taps' must be between 2 and 240")". Generated as
// they stand all the same, as suites and stored designs rely on.
std::vector<wxString> RefusedValueLines()
{
    std::vector<wxString> lines;
    for (const RefusedValue& refused : RefusedFilterValues())
        lines.push_back(RefusedValueText + refused.name + wxS(" = ") + refused.value + wxS(" (\"") +
                        refused.message + wxS("\")"));
    return lines;
}

// Steps 1 to 5 of the road: parameters, record, outputs, memory requests.
void WriteOutputs()
{
    SendParameters();
    LoadCoreParams();
    TheOutputFileTable.Reset();
    GenerateCore();
    TheGenerator.RunSubGenerators();
}

// Asks before a generation chosen by hand when a value or the coefficient
// text does not pass its page's check; true to generate.
bool GenerateDespiteFindings()
{
    wxString question;
    for (const wxString& line : RefusedValueLines())
        question += line + wxS("\n");
    const wxString findings = CoefficientFindings();
    if (!findings.empty())
        question += (question.empty() ? wxString() : wxS("\n")) + FaultyCoefficientsText + wxS(":\n") + findings +
                    wxS("\n");
    if (question.empty())
        return true;
    return ShowMessageBox(question + wxS("\nGenerate anyway?"), GenerationCaption,
                          MessageBoxYes | MessageBoxNo | MessageBoxNoDefault | MessageBoxQuestion) == wxID_YES;
}

}  // namespace

bool GenerateAll()
{
    BeginOutputReport();
    if (!ModuleNameFits())
        return false;
    for (const wxString& line : RefusedValueLines())
        std::fputs(ToUtf8(line + AsItStands + wxS("\n")).c_str(), stderr);
    const wxString findings = CoefficientFindings();
    if (!findings.empty())
        std::fputs(ToUtf8(FaultyCoefficientsText + wxS(" (") + findings + wxS(")") + AsItStands + wxS("\n")).c_str(),
                   stderr);
    WriteOutputs();
    TheGenerator.BuildComponent();
    // Each was said on standard error as it happened; a person at the window
    // sees them together.
    wxString unwritten;
    for (const std::string& line : OutputProblems())
        unwritten += (unwritten.empty() ? wxString() : wxS("\n")) + ToWxString(line);
    if (!unwritten.empty())
        ShowWarningWhenAttended(unwritten, GenerationCaption);
    return unwritten.empty();
}

void GenerateVhdl()
{
    Options().SetValue("HDL", "VHDL");
    GenerateAll();
}

void GenerateVerilog()
{
    Options().SetValue("HDL", "VERILOG");
    GenerateAll();
}

void GenerateVhdlByHand()
{
    if (GenerateDespiteFindings())
        GenerateVhdl();
}

void GenerateVerilogByHand()
{
    if (GenerateDespiteFindings())
        GenerateVerilog();
}

void RunValidator() { ConnectTgiClient(); }

void Generator::RunSubGenerators()
{
    const std::string work = Options().GetValue("WorkDirectory");
    for (int i = 0; i < TheOutputFileTable.InUse(); ++i) {
        const std::string& path = TheOutputFileTable.entries[i].path;
        if (!EndsWith(path, RequestSuffix))
            continue;
        const std::string genFile = work + path;
        const std::string destination = work + RequestFolder(path);
        MakeDirectories(destination);
        // Without a client nobody could build the memory: no request.
        if (TheTgiClient)
            TheTgiClient->vzrTGIExtinvokeGenerator(
                SubGenerator, {{GenFileName, genFile}, {DestinationName, destination}});
    }
}

bool Generator::BuildComponent()
{
    vhdl_ = IsVhdl();
    const std::string fileType = vhdl_ ? VhdlFileType : VerilogFileType;
    std::string stimulusPrefix = VhdlStimulusPrefix;
    if (!vhdl_)
        stimulusPrefix = ReplaceAll(stimulusPrefix, VhdlFolder, VerilogFolder);

    const std::string work = Options().GetValue("WorkDirectory");
    const std::string name = Options().GetValue("UniqueName") + ComponentSuffix;
    SpiritComponent component(name, work);
    {
        // Asked of the suite as every configurator does; the answer is not needed.
        ShuttleTgi shuttle;
        shuttle.GetComponentVlnvPath();
    }

    std::vector<std::unique_ptr<SpiritFileDescriptor>> owned(TheOutputFileTable.InUse());
    std::vector<const SpiritFileDescriptor*> descriptors(owned.size(), nullptr);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        OutputFileEntry& entry = TheOutputFileTable.entries[i];
        if (EndsWith(entry.path, RequestSuffix)) {
            entry.kind = OutputCoreGenRequest;
            continue;
        }
        if (StartsWith(entry.path, stimulusPrefix))
            entry.kind = OutputStimulus;
        const bool library = vhdl_ || (entry.flag & 1) == 0;
        owned[i] = std::make_unique<SpiritFileDescriptor>(entry.path, fileType, library ? LogicalName : "");
        if (!vhdl_ && entry.kind == OutputStimulus)
            owned[i]->AddVendorExtension(IncludeFileVendorExtension, "");
        descriptors[i] = owned[i].get();
    }
    for (const FileSetRow& row : FileSets)
        AddFilesToFileSet(component, descriptors, row.kind, row.view, row.fileSet);

    // The work directory may not exist yet when no output was written (no
    // filter type); the registered component file must still be there.
    const std::string componentPath = work + name + ComponentExtension;
    if (!work.empty())
        MakeDirectories(work);
    const bool written = component.Write(componentPath);
    if (TheTgiClient)
        TheTgiClient->vzrTGIExtaddFile(RegisteredFileName, componentPath, "");
    return written;
}

void Generator::AddFilesToFileSet(SpiritComponent& component,
                                  const std::vector<const SpiritFileDescriptor*>& descriptors, int kind,
                                  const std::string& viewName, const std::string& fileSetId)
{
    const int count = std::min(TheOutputFileTable.InUse(), static_cast<int>(descriptors.size()));
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = TheOutputFileTable.entries[i].kind == kind && descriptors[i];
    if (!any)
        return;
    component.AddView(SpiritView(viewName));
    SpiritFileSet fileSet(fileSetId);
    const SpiritComponent::FileSetPosition present = component.FindFileSet(fileSetId);
    SpiritFileSet& target = present != component.FileSetsEnd() ? *present : fileSet;
    for (int i = 0; i < count; ++i)
        if (TheOutputFileTable.entries[i].kind == kind && descriptors[i])
            target.AddFile(*descriptors[i]);
    component.AddFileSet(fileSet, viewName);
}
