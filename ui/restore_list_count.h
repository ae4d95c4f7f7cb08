#pragma once
// The restore-list count's one home: the texts compose it, and only the indicators' refresh
// writes it.
#include <cstdint>

// Entries in list 1008 as last saved, loaded or edited.
int32_t RestoreListCount();
void RestoreListCountSet(int32_t count);
