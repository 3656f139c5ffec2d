/*
 * Defines the shared client pointer, null at start, and the interface's destructor.
 */
#include "tgi/Tgiclient.h"

Tgiclient* TheTgiClient = nullptr;

Tgiclient::~Tgiclient() = default;
