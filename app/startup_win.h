#pragma once
// From process start to the end of the configurator run.

// Guard, restore-list path, language, configurator run. Returns the process exit code, 0 on every path.
int MainOperation();
