// The start-up module's hook: the start-up run after the window is shown (or
// left hidden), and the end of generator and validator runs.
#pragma once

class MainWindow;

void StartupHook(MainWindow* frame, int phase);
