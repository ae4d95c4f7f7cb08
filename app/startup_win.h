#pragma once
// From process start to the end of the configurator run.

// True when another copy is already running; it has then beeped and nothing else may happen.
bool InstanceGuardRefuses();

// Guard, restore-list path, configurator run. Returns the process exit code, 0 on every path.
int MainOperation();
