/*
 * Holds the single definitions of the program-wide restore list values.
 */
#include "app/state.h"

std::string g_restoreListPath;
int32_t g_restoreListCount = 0;
