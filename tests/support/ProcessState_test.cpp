// The shared fixture: every process-wide object goes back to its start state.
#include "support/ProcessState.h"

#include "base/OptionStore.h"
#include "config/filter/TapvanePage.h"
#include "config/link/ShuttleTgi.h"
#include "config/link/TgiClientTestImpl.h"
#include "config/link/TgiLink.h"
#include "config/link/TgiTestTable.h"
#include "framework/BasePage.h"
#include "framework/ExtMessageBox.h"
#include "framework/PageRegistry.h"
#include "framework/ValidationMark.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"
#include "tgi/Tgiclient.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the store's entries into key and value pairs so that two snapshots compare with ==.
Entries OptionEntries()
{
    Entries entries;
    for (const OptionStore::Entry& e : Options().Entries())
        entries.emplace_back(e.key, e.value);
    return entries;
}

using ProcessStateTest = ProcessStateFixture;

TEST_F(ProcessStateTest, EveryObjectGoesBackToItsStartState)
{
    const Entries startOptions = OptionEntries();
    // A non-empty start makes the comparison after the reset meaningful: it proves the defaults
    // came back, not just that everything was emptied.
    ASSERT_FALSE(startOptions.empty());
    // Kept by value so the reset can be checked byte for byte below.
    const CoreParams startParams = TheCoreParams;
    TapvanePage page;  // registers itself and becomes the filter page

    // The following lines move the objects away from their start states, so each check after the
    // reset sees a real change undone.
    Options().SetValue("UniqueName", "changed_");
    Options().SetValue("ProcessStateTest", "1");
    TheCoreParams.TAPS = 4097;
    SetCoreText(TheCoreParams.UNIQUE_NAME, "changed");
    const OutputFileHandle file = OpenOutputFile("rtl\\vhdl\\left_over.vhd");
    ASSERT_NE(file, 0);
    PrintToOutputFile(file, "text");
    ASSERT_EQ(PageCount(), 1);
    TheTgiClient = CreateTestTgiClient("");
    ReleaseTgiClient();  // a released link never connects again...
    TgiEndpoint = "http://127.0.0.1:9/";
    TgiTestTable.Append("TAPS", "Id0", "4");
    SetOptionStoreCreatedHook([](OptionStore& store) { store.SetValue("Hooked", "1"); });
    ASSERT_EQ(TheFilterPage, &page);
    FilterPageFirstAutoId = 3017;
    ControlEventsEnabled = true;
    ValidationPass = 2;
    ValidationErrorCount = 3;
    SetMessageBoxHandler([](const wxString&, const wxString&, int) { return 1; });

    ResetProcessState();

    EXPECT_EQ(OptionEntries(), startOptions);
    // memcmp compares the whole struct, so a field missed by SetCoreDefaults fails here even
    // without a check of its own.
    EXPECT_EQ(std::memcmp(&TheCoreParams, &startParams, sizeof startParams), 0);
    EXPECT_EQ(TheOutputFileTable.count, 0);
    // The file opened above took the first slot; its path and text must be cleared, not just the
    // count.
    EXPECT_EQ(TheOutputFileTable.entries[0].path, "");
    EXPECT_EQ(TheOutputFileTable.entries[0].text, "");
    EXPECT_EQ(PageCount(), 0);
    EXPECT_EQ(TheTgiClient, nullptr);
    EXPECT_EQ(TgiEndpoint, "");
    EXPECT_TRUE(TgiTestTable.Names().empty());
    // Hooked appears on this store only if the creation hook set above survived the reset.
    OptionStore tgiMode;
    tgiMode.SetValue("url", "http://127.0.0.1:9/");
    FetchVlnv(tgiMode);
    EXPECT_EQ(tgiMode.GetValue("Hooked"), "");
    ConnectTgiClient();  // ...until the reset
    EXPECT_NE(TheTgiClient, nullptr);
    EXPECT_EQ(TheFilterPage, nullptr);
    EXPECT_EQ(FilterPageFirstAutoId, -1);
    EXPECT_FALSE(ControlEventsEnabled);
    EXPECT_EQ(ValidationPass, 0);
    EXPECT_EQ(ValidationErrorCount, 0);
    // SetMessageBoxHandler returns the handler it replaces, which must be empty after the reset.
    EXPECT_FALSE(SetMessageBoxHandler(nullptr));
}

}  // namespace
