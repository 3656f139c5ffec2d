// The start-up module: the Test commands of the exchange, the generation and
// the scripts; the start-up run after the window is shown (or left hidden),
// with the generator and validator runs.
#pragma once

class MainWindow;

// Phase 1: the six Test commands, and the generation behind the script
// commands VHDL and VERILOG and the accepted "OK"; phase 7: the start-up run.
void StartupHook(MainWindow* frame, int phase);
// TGI mode: "Configuring " and the instance's name (option UniqueName between
// its first and its last "_") with the product's name and version; a name
// without that middle part leaves the title.
void SetConfiguringTitle(MainWindow* frame);
