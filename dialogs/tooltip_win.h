#pragma once
// One balloon tooltip window for the whole program; texts are UTF-8, "|" in a text is a line break.
#include <windows.h>

#include <string>

HWND TooltipWindow(HWND owner);
LRESULT TooltipSet(HWND control, const std::string& text);
