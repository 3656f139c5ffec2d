#pragma once
// The generator core's message sink for its reports ("Bad architecture
// option of %i", "Cannot create file %s\n" and the like).

// Produces no output, returns 0: every report of the generator core is silent.
int GeneratorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
