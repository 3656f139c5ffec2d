// The "CLI" page: a view of the option store, showing every option in a grid,
// and the option store's module hook.
#pragma once
#include "framework/BasePage.h"

#include <string>

class wxGrid;
class MainWindow;

class CommandLine : public BasePage {
public:
    // The one page object; made (and registered as a page) on first use, which
    // also makes the option store parse the command line.
    static CommandLine& Get();

    // The option store's lookups, as the GUI library's text (UTF-8 inside).
    wxString GetValue(const wxString& key) const;
    void SetValue(const wxString& key, const wxString& value);
    wxString GetDeviceValue(const wxString& key) const;

    // The page layout: group "Data" holding the grid (id 2201).
    void CreateControls(ControlBuilder& builder) override;
    // Gives the grid its table on the page's first layout.
    void InitGrid();
    // Writes every option into the grid, one row each; call after the store grew.
    void FillGrid();

    // "Log: Command Line" in phase 1, the page in phase 3, hidden window in
    // generator and validator runs in phase 6.
    static void ModuleHook(MainWindow* frame, int phase);

    // The grid on the page; null until the page is first laid out.
    wxGrid* Grid = nullptr;

private:
    CommandLine();
    ~CommandLine() override;

    static CommandLine* instance_;
};

// The "Log: Command Line" command: the arguments to the trace output.
void LogCommandLine();

