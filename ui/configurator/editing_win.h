#pragma once
// The four list-editing operations behind the configurator's image buttons.
#include <windows.h>

void Scan(HWND dialog);
void AddSelected(HWND dialog);
void UpdateSelected(HWND dialog);
void RemoveSelected(HWND dialog);
