#pragma once
// The system's message box, with the program's texts (UTF-8).
#include <string>

// No owner window; answers the button pressed (IDYES, IDNO, ...).
int MessageBoxShow(const std::string& text, const std::string& caption, unsigned style);
