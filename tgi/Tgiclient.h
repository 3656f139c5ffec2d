#pragma once
// The one interface to the design suite's TGI server.
#include <string>
#include <utility>
#include <vector>

#include "tgi/InvokeResult.h"
#include "tgi/TgiIdList.h"
#include "tgi/Vlnv.h"

// A list argument (a VLNV as four texts), sent element by element.
using TgiTextList = std::vector<std::string>;
// Name and value pairs of a sub-generator request, in order.
using TgiParamList = std::vector<std::pair<std::string, std::string>>;

// Every operation is one synchronous exchange that never throws: a failed
// one yields the empty text, false, an empty list or 2147483647 (see the
// table for the exceptions). Lists stay valid until the client is deleted.
class Tgiclient {
public:
#define TGI_STANDARD(result, name, params, part, type, rule) virtual result name params = 0;
#define TGI_VENDOR(result, name, params, member, rule) virtual result name params = 0;
#include "tgi/TgiOperations.def"
    virtual ~Tgiclient();
};

// The one client in use; none before the first connection and after release.
extern Tgiclient* TheTgiClient;
