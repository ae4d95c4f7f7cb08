#pragma once
// The texts in force, for the configurator and the agent alike.
#include <string>

// Text of a key in the language in force now, composed with the current restore-list count.
std::string Text(const char* key);
