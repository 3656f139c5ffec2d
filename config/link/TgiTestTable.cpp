// The test client's table, its ids and the pages' snapshot.
#include "config/link/TgiTestTable.h"

#include "framework/BasePage.h"
#include "framework/MainWindow.h"
#include "framework/PageRegistry.h"
#include "framework/ShuttleStrings.h"
#include "tgi/TgiIdList.h"

#include <memory>

ShuttleStrings TgiTestTable;
soapStringArrayType TgiTestIds = {nullptr, 0};

namespace {

// The texts of TgiTestIds; freed at exit.
std::unique_ptr<std::string[]> testIdTexts;

}  // namespace

soapStringArrayType* FillTestIds()
{
    // Once per process: later requests see the same ids, so the snapshot
    // holds the pages' values at the first request.
    if (TgiTestIds.__ptr)
        return &TgiTestIds;
    TgiTestIds = {nullptr, 0};
    SnapshotPageParameters();
    const size_t count = TgiTestTable.Names().size();
    testIdTexts.reset(new std::string[count]);
    for (size_t i = 0; i < count; ++i)
        testIdTexts[i] = "Id" + std::to_string(i);
    TgiTestIds.__ptr = testIdTexts.get();
    TgiTestIds.__size = static_cast<int>(count);
    return &TgiTestIds;
}

void SnapshotPageParameters()
{
    ShuttleStrings pages;
    pages.Loading = false;
    for (int i = 0; i < PageCount(); ++i)
        PageAt(i)->TransferParams(pages);
    ReplaceTgiTestTable(pages);
}

void ReplaceTgiTestTable(const ShuttleStrings& store)
{
    // Copied first: the table may be this very store.
    const wxArrayString names = store.Names();
    const wxArrayString values = store.Values();
    TgiTestTable.Clear();
    for (size_t i = 0; i < names.size(); ++i)
        TgiTestTable.Append(names[i], wxString::Format("Id%i", static_cast<int>(i)), values[i]);
}

void DumpTgiTestTable()
{
    TgiTestTable.Dump();
}

void TgiTestModuleHook(MainWindow* frame, int phase)
{
    if (phase == PhaseTestMenu)
        frame->AddCommand("Log: Tgi Data", DumpTgiTestTable);
}

void ResetTgiTestTable()
{
    TgiTestTable.Clear();
    TgiTestIds = {nullptr, 0};
    testIdTexts.reset();
}
