/*
 * Lets callers name a list box by its dialog and control ID, and an item by its number, so they
 * need no control handle.
 */
#pragma once
// List boxes (items numbered from 1), popup menus, the message box and window geometry.
#include <windows.h>

#include <cstdint>
#include <string>

void ListReset(HWND dialog, unsigned id);
int ListCount(HWND dialog, unsigned id);
int ListAdd(HWND dialog, unsigned id, const std::string& text);
int ListFind(HWND dialog, unsigned id, const std::string& text);
void ListDelete(HWND dialog, unsigned id, int n);
std::string ListGetText(HWND dialog, unsigned id, int n);
void ListSetText(HWND dialog, unsigned id, int n, const std::string& text);
// The value has 32 bits, so a pointer would be cut in a 64-bit build.
uint32_t ListGetData(HWND dialog, unsigned id, int n);
void ListSetData(HWND dialog, unsigned id, int n, uint32_t value);
int ListSelectionCount(HWND dialog, unsigned id);
int ListNextSelected(HWND dialog, unsigned id, int n);
void ListSelect(HWND dialog, unsigned id, int n);
void ListUnselect(HWND dialog, unsigned id, int n);  // n = 0: all

HMENU MenuNewPopup();
void MenuAddItem(HMENU menu, const std::string& text, unsigned id, unsigned state);  // "-": separator
// Positions count from 1, unlike the Win32 calls that count from 0: the configurator passes 1 for
// the first item it added.
void MenuSetState(HMENU menu, int position, unsigned state);

int MessageBoxShow(const std::string& text, const std::string& caption, unsigned style);

struct Size { int width = 0, height = 0; };
struct Point { int x = 0, y = 0; };
Size WindowGetSize(HWND window);
Point WindowGetLocation(HWND window);
void WindowSetSize(HWND window, int width, int height);
void WindowSetLocation(HWND window, int x, int y);
