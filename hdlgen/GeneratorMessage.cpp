/*
 * Every report ends here unformatted, so callers learn of failure only from return values.
 */
#include "hdlgen/GeneratorMessage.h"

int GeneratorMessage(const char* /*format*/, ...) { return 0; }
