#pragma once
#include <string>

// Text of a key in the language the marker file selects now, with the current restore-list count.
std::string Text(const char* key);
