#pragma once
// The four list-editing operations behind the configurator's image buttons.
#include <windows.h>

#include <string>
#include <vector>

void Scan(HWND dialog);
// Add and Update return the labels of the picked windows they could not read (gone, hung): their
// entries stay as they were.
std::vector<std::string> AddSelected(HWND dialog);
std::vector<std::string> UpdateSelected(HWND dialog);
void RemoveSelected(HWND dialog);
