#pragma once
// The windows a restore list takes on the live desktop: one matcher for the restore pass and for
// Update, so that Update reads each entry's rectangle from the window a click would place.
#include <cstdint>
#include <string>
#include <vector>

// One handle per entry, in the list's order (0: no window). Only the windows of the programs the
// entries name are asked for their titles; an entry that cannot be placed takes nothing.
std::vector<uint32_t> MatchWindows(const std::vector<std::string>& entries);
