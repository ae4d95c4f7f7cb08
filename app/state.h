#pragma once
// The few program-wide values that are plain data.
#include <cstdint>
#include <string>

// Set once at start-up; every other path derives from it.
extern std::string g_restoreListPath;
// Number of restore entries as last saved, loaded or recounted.
extern int32_t g_restoreListCount;
