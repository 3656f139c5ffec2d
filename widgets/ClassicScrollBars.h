// Classic scroll bars for the whole program: they take room of their own
// beside a window's contents. The toolkit's overlay bars lie over the
// rightmost pixels of a window, where the coefficient editor keeps its message
// marks, and take the clicks meant for them as soon as the text scrolls.
#pragma once
#include <cstdlib>

// Must run before the toolkit starts (it reads the setting once). A value the
// user set in the environment stands.
inline void UseClassicScrollBars()
{
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
}
