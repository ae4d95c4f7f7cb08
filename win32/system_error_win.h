#pragma once
// The system's own words for why a call failed.
#include <windows.h>

#include <string>

// FormatMessage of the error in the system's language, as UTF-8 text without the line end it
// comes with; the error's number when the system has no text for it.
std::string SystemErrorText(DWORD error);
