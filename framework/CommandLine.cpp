// The "CLI" page over the option store, and the option store's module hook.
#include "framework/CommandLine.h"

#include "base/OptionStore.h"
#include "framework/ControlBuilder.h"
#include "framework/MainWindow.h"
#include "framework/PageRegistry.h"
#include "framework/WxText.h"

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/log.h>

namespace {

const int kGridId = 2201;
const int kValueColumnWidth = 150;

}  // namespace

CommandLine* CommandLine::instance_ = nullptr;

CommandLine::CommandLine()
{
    RegisterPage(this);
    // The one instance is known before the store is made, so that lookups
    // made while the store fetches the VLNV find this page.
    instance_ = this;
    Options();
}

CommandLine::~CommandLine()
{
    if (instance_ == this)
        instance_ = nullptr;
}

CommandLine& CommandLine::Get()
{
    if (!instance_)
        new CommandLine;  // owned by the notebook once laid out
    return *instance_;
}

wxString CommandLine::GetValue(const wxString& key) const
{
    return ToWxString(Options().GetValue(ToUtf8(key)));
}

void CommandLine::SetValue(const wxString& key, const wxString& value)
{
    Options().SetValue(ToUtf8(key), ToUtf8(value));
}

wxString CommandLine::GetDeviceValue(const wxString& key) const
{
    return ToWxString(Options().GetDeviceValue(ToUtf8(key)));
}

void CommandLine::CreateControls(ControlBuilder& builder)
{
    builder.StartPage("CLI", this);
    builder.StartGroupBox("Data", 1);
    builder.SetNextId(kGridId);
    builder.AddGrid(Grid);
    builder.EndSizer();
    builder.EndPage();
    InitGrid();
}

void CommandLine::InitGrid()
{
    // Only a grid without its table yet: later layouts (page rebuilds) leave
    // the grid as it is.
    if (!Grid || Grid->GetTable())
        return;
    Grid->CreateGrid(static_cast<int>(Options().Entries().size()), 2, wxGrid::wxGridSelectCells);
    Grid->SetColLabelValue(0, "Key");
    Grid->SetColLabelValue(1, "Value");
    Grid->SetColSize(1, kValueColumnWidth);
    FillGrid();
}

void CommandLine::FillGrid()
{
    if (!Grid || !Grid->GetTable())
        return;
    const auto& entries = Options().Entries();
    const int count = static_cast<int>(entries.size());
    wxGridUpdateLocker batch(Grid);
    const int rows = Grid->GetNumberRows();
    if (rows < count)
        Grid->InsertRows(0, count - rows);
    else if (rows > count)
        Grid->DeleteRows(0, rows - count);
    for (int i = 0; i < count; ++i) {
        Grid->SetRowLabelValue(i, wxString::Format("%3i", i));
        Grid->SetCellValue(i, 0, ToWxString(entries[i].key));
        Grid->SetCellValue(i, 1, ToWxString(entries[i].value));
    }
    // The keys are read whole ("DIE_SIZE_" and "PHY_MAX_" entries differ only
    // at their end); the values keep their fixed width.
    if (count > 0)
        Grid->AutoSizeColumn(0, false);
    if (count > 0)
        Grid->SetGridCursor(0, 0);
}

void CommandLine::ModuleHook(MainWindow* frame, int phase)
{
    switch (phase) {
    case PhaseTestMenu:
        frame->AddCommand("Log: Command Line", LogCommandLine);
        break;
    case PhaseCreatePages:
        if (frame->Builder)
            Get().CreateControls(*frame->Builder);
        break;
    case PhaseModeSetup:
        if (IsGeneratorMode()) {
            wxLogTrace("tapvane", "Generator Mode");
            frame->ShowFlag = false;
        }
        if (IsValidatorMode()) {
            wxLogTrace("tapvane", "Validator Mode");
            frame->ShowFlag = false;
        }
        break;
    default:
        break;
    }
}

void LogCommandLine()
{
    if (!wxTheApp)
        return;
    const int argc = wxTheApp->argc;
    wxLogTrace("tapvane", "Argc was %i", argc);
    for (int i = 0; i < argc; ++i)
        wxLogTrace("tapvane", "Arg[%i]: %s", i, wxTheApp->argv[i]);
}

