// The link to the design suite: its connection settings and the lifetime of
// the one client, TheTgiClient (tgi/Tgiclient.h).
#pragma once
#include <string>

class MainWindow;
class OptionStore;

// Handed to the client's factory; a fixed default until the first connection.
extern std::string TgiEndpoint;
// Sent with getComponentInstanceID.
extern std::string TgiDesignName;
extern std::string TgiInstanceName;

// Creates the client on first need: the SOAP client for option url, the test
// client without it. The options are read only here, at the first connection;
// after ReleaseTgiClient nothing connects again.
void ConnectTgiClient();
// Deletes the client (the SOAP client takes leave of the server) and sets the
// pointer to null; a second call does nothing.
void ReleaseTgiClient();
// Releases the client in phase 5.
void TgiLinkModuleHook(MainWindow* frame, int phase);

// The option store's created hook in TGI mode: the configured instance's VLNV
// becomes VLNV_V, VLNV_L, VLNV_N and VLNV_Ver when the server gives four texts.
void FetchTgiVlnv(OptionStore& store);

// Back to the state at program start (client deleted, never connected,
// settings empty), for tests that run many cases in one process.
void ResetTgiLink();
