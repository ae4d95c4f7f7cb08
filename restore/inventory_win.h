#pragma once
// The live desktop: window handles as 32-bit numbers, process names, the window inventory.
#include <windows.h>

#include <cstdint>
#include <string>

// How long one window may take to answer the title request before it is left out.
constexpr UINT kTitleTimeoutMs = 250;

uint32_t HandleNumber(HWND window);
HWND HandleFromNumber(uint32_t number);

// File name of the process's main executable, blanks trimmed; empty when it cannot be read.
std::string ProcessExeName(DWORD processId);

// The name of the window's program, lower-cased: how lines and labels name a program.
std::string ProgramNameOfWindow(HWND window);

std::string BuildInventory();
