// The 32-bit values (CARDINAL, WINDOW, ATOM) of an X window property, read
// from the server; empty when the property is absent or of another type.
#pragma once
#include <X11/Xlib.h>

#include <vector>

inline std::vector<long> X11Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        if (actualType == type && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        XFree(data);
    }
    return values;
}
