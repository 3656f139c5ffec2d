#pragma once
// Creation of the SOAP client of the TGI link (no gSOAP headers needed here).
#include <string>

class Tgiclient;

// The apiVersion the client greets the server with: "1.4".
extern std::string TgiApiVersion;

// A new client for the endpoint, owned by the caller; it greets the server
// now and takes leave when deleted. ioTimeoutSeconds bounds how long one
// exchange may stall on a silent server; after such a stall the client sends
// nothing more and every call gives its default at once.
Tgiclient* CreateSoapTgiClient(const std::string& endpoint, int ioTimeoutSeconds = 120);

// The version number of the SOAP client: 301.
int SoapTgiClientVersion();
