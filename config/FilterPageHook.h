// The filter page module's hook: the page, first in the notebook, in phase 3.
#pragma once

class MainWindow;

void FilterPageHook(MainWindow* frame, int phase);
