#include "framework/MainWindow.h"

MainWindow* MainFrame = nullptr;
