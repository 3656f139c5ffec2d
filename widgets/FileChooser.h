// The toolkit's own file dialog, shown wholly on the work area.
#pragma once

class wxFileDialog;

// Shows the dialog modally and returns its answer. The toolkit sizes its
// file dialog for a large screen (on a 768-pixel one it reached past the
// lower edge, buttons and all) and the library does not know that size:
// wherever the dialog, its frame included, would cross the work area of its
// display, it is made smaller and moved onto it.
int ShowFileChooser(wxFileDialog& dialog);
