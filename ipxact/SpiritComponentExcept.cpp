/*
 * An exception that carries its own message; what() points into the stored string for as long as
 * the exception lives.
 */
#include "ipxact/SpiritComponentExcept.h"

#include <utility>

SpiritComponentExcept::SpiritComponentExcept(std::string message) : message_(std::move(message)) {}

SpiritComponentExcept::~SpiritComponentExcept() = default;

const char* SpiritComponentExcept::what() const noexcept
{
    return message_.c_str();
}
