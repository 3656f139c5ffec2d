#pragma once
// Reading the reply of one of the suite's own operations.
#include <string>

struct soap;

// Receives the reply to a vendor-extension request just sent on soap, in
// place of the generated receive call: the response element (responseTag)
// must lie in the suite's namespace, under any prefix or as the default
// namespace; inside it the first element whose local name is memberName is
// the member, whatever its prefix or namespace, and every other child is
// skipped as gSOAP skips unknown elements. member is reset first and stays
// null when the reply has none (or a nil one). Returns the gSOAP status.
int ReceiveVendorReply(struct soap* soap, std::string*& member, const char* responseTag,
                       const char* memberName);
