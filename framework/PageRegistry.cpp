#include "framework/PageRegistry.h"

#include "framework/BasePage.h"
#include "framework/ControlBuilder.h"

#include <algorithm>
#include <iterator>

namespace {
BasePage* pages[PageRegistryCapacity] = {};
int pageCount = 0;
}  // namespace

bool RegisterPage(BasePage* page)
{
    if (!page || pageCount >= PageRegistryCapacity)
        return false;
    for (int i = 0; i < pageCount; ++i)
        if (pages[i] == page)
            return false;
    pages[pageCount++] = page;
    return true;
}

void UnregisterPage(BasePage* page)
{
    for (int i = 0; i < pageCount; ++i) {
        if (pages[i] != page)
            continue;
        for (int j = i + 1; j < pageCount; ++j)
            pages[j - 1] = pages[j];
        pages[--pageCount] = nullptr;
        return;
    }
}

void ClearPageRegistry()
{
    std::fill(std::begin(pages), std::end(pages), nullptr);
    pageCount = 0;
}

int PageCount() { return pageCount; }

BasePage* PageAt(int index)
{
    return index >= 0 && index < pageCount ? pages[index] : nullptr;
}

void RebuildAllPages()
{
    // Writing a text box makes the library report a change; the pages must not
    // read back and validate in the middle of the rewrite.
    const ControlEventsOff eventsOff;
    for (int i = 0; i < PageCount(); ++i) {
        BasePage* page = PageAt(i);
        // A page not laid out yet has no controls to write into.
        if (!page->GetParent())
            continue;
        ControlBuilder builder(page->GetParent(), BuilderWrite);
        page->CreateControls(builder);
    }
}
