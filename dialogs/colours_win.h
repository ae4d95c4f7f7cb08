#pragma once
// Colours of controls and of the dialog: what the layer answers when the system asks for them.
#include <windows.h>

// The system colour of the control's class.
constexpr long kSystemColour = -1;

// Colours are COLORREF values, or kSystemColour; any negative value counts as kSystemColour.
void ControlSetColour(HWND dialog, unsigned id, long textColour, long backColour);

// The answer to a WM_CTLCOLOR* message: the window it names was given colours, so the device
// context gets them and the answer is the brush; FALSE for any other window (the dialog
// manager's own colours).
INT_PTR ColourAnswer(UINT message, WPARAM wParam, LPARAM lParam);
