// The link's settings, the one client's creation and release, and the VLNV
// fetch of the option store in TGI mode.
#include "config/link/TgiLink.h"

#include "base/OptionStore.h"
#include "config/link/TgiClientTestImpl.h"
#include "framework/MainWindow.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/Tgiclient.h"

namespace {

// No client ever talks to it: a stand-alone run hands it to the test client,
// which ignores it, and TGI mode replaces it by option url.
const char kDefaultEndpoint[] = "http://localhost:8080/tgi";

// Set once the client is released: "end" must stay the last request and no
// client may be left behind at exit.
bool released = false;

}  // namespace

std::string TgiEndpoint;
std::string TgiDesignName;
std::string TgiInstanceName;

void ConnectTgiClient()
{
    if (TheTgiClient || released)
        return;
    TgiEndpoint = kDefaultEndpoint;
    TgiDesignName = "MyDesign";
    TgiInstanceName = "MyInstance";
    const OptionStore& options = Options();
    const std::string url = options.GetValue("url");
    if (url.empty()) {
        TheTgiClient = CreateTestTgiClient(TgiEndpoint);
        return;
    }
    TgiEndpoint = url;
    TgiDesignName = options.GetValue("DesignName");
    TgiInstanceName = options.GetValue("InstanceName");
    TheTgiClient = CreateSoapTgiClient(TgiEndpoint);
}

void ReleaseTgiClient()
{
    released = true;
    Tgiclient* client = TheTgiClient;
    // Null first: nothing reached from the client's destructor may use it.
    TheTgiClient = nullptr;
    delete client;
}

void TgiLinkModuleHook(MainWindow*, int phase)
{
    if (phase == PhaseDestroy)
        ReleaseTgiClient();
}

void FetchTgiVlnv(OptionStore& store)
{
    ConnectTgiClient();
    if (!TheTgiClient)
        return;
    const std::string instance = TheTgiClient->getComponentInstanceID(TgiDesignName, TgiInstanceName);
    const TgiIdList vlnv = TheTgiClient->getComponentInstanceVLNV(instance);
    if (vlnv.size() < 4)
        return;
    const std::string* part = vlnv.begin();
    store.SetValue("VLNV_V", part[0]);
    store.SetValue("VLNV_L", part[1]);
    store.SetValue("VLNV_N", part[2]);
    store.SetValue("VLNV_Ver", part[3]);
}

void ResetTgiLink()
{
    ReleaseTgiClient();
    released = false;
    TgiEndpoint.clear();
    TgiDesignName.clear();
    TgiInstanceName.clear();
}
