#pragma once
// One copy of the program at a time.

// True when another copy is already running; it has then beeped and nothing else may happen.
bool InstanceGuardRefuses();
