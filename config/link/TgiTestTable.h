// The test client's store of model parameters: a snapshot of every page's
// parameters, each with an id "Id0", "Id1", ... in the order the pages saved them.
#pragma once

class MainWindow;
class ShuttleStrings;
struct soapStringArrayType;

// Entry i: name, type text "Id<i>", value. Empty until the first snapshot.
extern ShuttleStrings TgiTestTable;
// The ids of TgiTestTable as the list the test client hands out; built once,
// its texts freed at exit.
extern soapStringArrayType TgiTestIds;

// TgiTestIds, taking the snapshot and building the ids on the first call only.
soapStringArrayType* FillTestIds();
// Every registered page, in registry order, saves its parameters; the result
// replaces TgiTestTable.
void SnapshotPageParameters();
// Replaces TgiTestTable by the store's names and values, ids "Id0", "Id1", ...
void ReplaceTgiTestTable(const ShuttleStrings& store);
// The "Log: Tgi Data" command: the table to the trace output.
void DumpTgiTestTable();
// Adds "Log: Tgi Data" in phase 1.
void TgiTestModuleHook(MainWindow* frame, int phase);

// Back to the state at program start (no snapshot, no ids), for tests that
// run many cases in one process.
void ResetTgiTestTable();
