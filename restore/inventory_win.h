#pragma once
// The live desktop: window handles as 32-bit numbers, process names, the window inventory.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// How long one window may take to answer the title request before it is left out.
constexpr UINT kTitleTimeoutMs = 250;

uint32_t HandleNumber(HWND window);
HWND HandleFromNumber(uint32_t number);

// File name of the process's main executable, blanks trimmed; empty when it cannot be read.
std::string ProcessExeName(DWORD processId);

// The name of the window's program, lower-cased: how lines and labels name a program.
std::string ProgramNameOfWindow(HWND window);

// Every visible program window, in EnumWindows order: what Scan and Update show and use.
std::string BuildInventory();
// The same lines, only for the windows of programs whose tag starts with one of the tags:
// no other window is asked for its title.
std::string BuildInventoryOf(const std::vector<std::string>& programTags);
