/*
 * Fills the dialog's window list and edits its restore list.
 */
#pragma once
#include <windows.h>

void Scan(HWND dialog);
void AddSelected(HWND dialog);
void UpdateSelected(HWND dialog);
void RemoveSelected(HWND dialog);
