#pragma once
// The program's two beep pairs.
#include <windows.h>

constexpr DWORD kBeepLowHz = 550;
constexpr DWORD kBeepHighHz = 750;
constexpr DWORD kBeepMs = 50;

// Falling: a second start is refused, or the agent takes over.
inline void BeepsFalling() {
  Beep(kBeepHighHz, kBeepMs);
  Beep(kBeepLowHz, kBeepMs);
}

// Rising: a restore report is about to show.
inline void BeepsRising() {
  Beep(kBeepLowHz, kBeepMs);
  Beep(kBeepHighHz, kBeepMs);
}
