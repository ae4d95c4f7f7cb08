#pragma once
// The windows a restore list takes on the live desktop: one matcher for the restore pass and for
// Update, so that Update reads each entry's rectangle from the window a click would place.
#include <cstdint>
#include <vector>

#include "restore/entry.h"

// One window per entry, in the list's order (0: none). Only the windows of the programs the entries
// name are asked for their titles; an entry that cannot be placed takes nothing.
std::vector<uintptr_t> MatchWindows(const std::vector<ParsedEntry>& entries);
