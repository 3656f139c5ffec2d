// Every page object, in order of construction; transfers and rebuilds walk it.
#pragma once

class BasePage;

constexpr int PageRegistryCapacity = 100;

// Appends the page; refused (false) when the registry is full or holds it already.
bool RegisterPage(BasePage* page);
// Takes the page out, keeping the order of the others; nothing when absent.
void UnregisterPage(BasePage* page);
// Forgets every page; the pages themselves stay as they are.
void ClearPageRegistry();
int PageCount();
// The page at index, or null outside 0 .. PageCount() - 1.
BasePage* PageAt(int index);

// Writes every page's variables into its controls (write mode); creates nothing.
// Control events are off meanwhile and restored afterwards.
void RebuildAllPages();
