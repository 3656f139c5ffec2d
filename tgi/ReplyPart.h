#pragma once
// Reading the one part of a TGI reply that an operation's result comes from.
#include <string>

struct soap;
struct soapStringArrayType;

// Receive the reply to a request just sent on soap, in place of the generated
// receive calls. The response element must be responseTag (the suite's own
// operations: a name in the suite's namespace, under any prefix or as the
// default namespace), or any element when responseTag is empty (the standard
// operations, whose body is first checked for a fault). Inside it the first
// child whose local name is partName is the part, whatever its prefix or
// namespace; every other child is skipped as gSOAP skips unknown elements.
// part is reset first and stays null when the reply has none, or a nil one.
// Return the gSOAP status.
int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName, std::string*& part);
int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName, bool*& part);
int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName,
                     soapStringArrayType*& part);
