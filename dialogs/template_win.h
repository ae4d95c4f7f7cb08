#pragma once
// The in-memory template a dialog is made from.
#include <windows.h>

#include <vector>

// The face of the dialog's own font; the program makes its other fonts in it too.
constexpr char kDialogFontFace[] = "MS Sans Serif";

// Header, no menu, the standard class, a one-blank title and the dialog's font; no controls (the
// layer adds them as windows). DWORDs, so that the template is aligned as the system wants.
std::vector<DWORD> DialogTemplate(int x, int y, int width, int height, DWORD style, DWORD exStyle);
