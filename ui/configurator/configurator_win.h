#pragma once

// Builds the configurator, runs it modally and returns once its window has been destroyed.
void ConfiguratorRun();
