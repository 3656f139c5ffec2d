#pragma once
// The one reader of the coefficient input: the lines of the coefficient
// page's editor text, taken when the reader is restarted, empty lines skipped.
#include <string>
#include <string_view>

#include "hdlgen/OutputFileTable.h"

// Supplies the editor text; the coefficient page installs its own. A null
// source restores the default, the page's initial text
// ("coefficient_set_1" and nine lines "0"). Returns the source it replaced.
using CoefficientTextSource = std::string (*)();
CoefficientTextSource SetCoefficientTextSource(CoefficientTextSource source);

// The initial coefficient text of the page.
const std::string& DefaultCoefficientText();

// Restarts the reader over the source's current text.
void ResetCoefficientReader();

// Next non-empty line (without its line feed; a carriage return stays);
// false at the end. The view stays valid until the next restart.
bool NextCoefficientLine(std::string_view& line);

// The same into a caller's buffer of `size` bytes: a longer line is cut to
// size - 1 characters (its rest is dropped). Null at the end, or when size < 1.
char* NextCoefficientLine(char* buffer, int size);

// The line reader of the file interface: the handle selects nothing, there is
// only one coefficient input.
char* ReadCoefficientLine(char* buffer, int size, OutputFileHandle handle);
