#pragma once
// The system's message box, with the program's texts (UTF-8).
#include <windows.h>

#include <string>

// Answers the button pressed (IDYES, IDNO, ...). With an owner, the box keeps that window waiting
// until it is answered; without one it stands alone.
int MessageBoxShow(const std::string& text, const std::string& caption, unsigned style, HWND owner = nullptr);
