#pragma once
// The configurator's remembered place: where it opens, what is remembered of it, and where it comes
// back from the agent.
#include <windows.h>

// Moves the dialog to its remembered place when its caption bar would lie on a present monitor
// there. Otherwise it stays where it was made, centred, and the position file keeps the place for
// when that monitor is back.
void DialogPlaceLoad(HWND dialog);
// Remembers where the dialog is, at every system command, before the command is acted on.
void DialogPlaceSave(HWND dialog);
// Before the hidden dialog shows again: centred when its caption bar lies on no present monitor
// now, as a monitor may have gone while the agent ran.
void DialogPlaceBringInReach(HWND dialog);
