#pragma once
// What the generated handlers of the loopback server need (gSOAP types).
#include <string>
#include <vector>

#include "TgiServerH.h"

namespace TgiServer {

// The server object's answer to one call (see TgiLoopbackServer::Answer).
std::vector<std::string> LoopbackAnswer(struct soap* soap, const char* operation, char resultKind,
                                        const std::vector<std::string>& args);

// Arguments as texts: lists as "[a,b]", flags as "true"/"false".
std::string Arg(struct soap* soap, const std::string& text);
std::string Arg(struct soap* soap, bool flag);
std::string Arg(struct soap* soap, const soapStringArrayType* list);
std::string Arg(struct soap* soap, ns3__apiFailureMode mode);

// Reply parts in the context; nothing (absent part) for no answer.
std::string* ReplyText(struct soap* soap, const std::vector<std::string>& answer);
bool* ReplyFlag(struct soap* soap, const std::vector<std::string>& answer);
soapStringArrayType* ReplyList(struct soap* soap, const std::vector<std::string>& answer);

}  // namespace TgiServer
