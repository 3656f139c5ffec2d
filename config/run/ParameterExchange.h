// The parameter exchange: whole parameter sets moved by name between the
// pages, the generator's record and the design suite's model parameters.
#pragma once
#include <string>

class Shuttle;

// The generator's record into the shuttle (saving) or out of it (loading), by
// the names of its table; the coefficients travel as the coefficient editor's
// text. A loading shuttle without a usable COEFFS leaves the editor's text.
void TransferCoreParams(Shuttle& shuttle);
// The record's defaults into every page.
void LoadPageDefaults();
// Every page parameter and the family code to the design suite.
void SendParameters();
// Every page from the design suite's model parameters.
void FetchParameters();
// The record for a generation: the suite's parameters and the entries that
// only the options decide (name, die, family, language, stand-alone flag).
void LoadCoreParams();
// The text without its last character when that is "_".
std::string StripTrailingUnderscore(const std::string& text);
// The "Do: List Params" command: the record to the trace output.
void ListParams();
