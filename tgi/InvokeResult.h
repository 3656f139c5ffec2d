#pragma once
// What the suite answered to a sub-generator request.
#include <string>

struct InvokeResult {
    enum Code { Done = 1, Warning = 2, Error = 3 };
    int code = Done;
    std::string message;
};

// The reply text as received, classed by its first word ("warning" or
// "error", in any letter case).
InvokeResult InvokeResultFromReply(const std::string& reply);
