#include "widgets/FileChooser.h"

#include "widgets/WorkArea.h"

#include <wx/filedlg.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

// After every change of the dialog's place or size: its frame is what the
// window manager draws around it, or the window itself where none runs.
gboolean KeepOnWorkArea(GtkWidget* widget, GdkEvent* /*event*/, gpointer /*data*/)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window)
        return FALSE;
    GdkRectangle frame;
    gdk_window_get_frame_extents(window, &frame);
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(window), window);
    if (!monitor)
        return FALSE;
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    const wxRect now(frame.x, frame.y, frame.width, frame.height);
    const wxRect kept = KeptOnArea(now, wxRect(area.x, area.y, area.width, area.height));
    if (kept == now)
        return FALSE;
    // The size asked for is that of the contents; the position that of the
    // frame's corner. The size comes first and the move with the answer to
    // it: a window manager may hold a window that is still larger than the
    // screen at a place of its own, and would answer each move so.
    if (kept.GetSize() != now.GetSize()) {
        const int width = gdk_window_get_width(window) - (now.width - kept.width);
        const int height = gdk_window_get_height(window) - (now.height - kept.height);
        gtk_window_resize(GTK_WINDOW(widget), std::max(1, width), std::max(1, height));
        return FALSE;
    }
    gtk_window_move(GTK_WINDOW(widget), kept.x, kept.y);
    return FALSE;
}

}  // namespace

int ShowFileChooser(wxFileDialog& dialog)
{
    GtkWidget* widget = static_cast<GtkWidget*>(dialog.GetHandle());
    gulong handler = 0;
    if (widget && GTK_IS_WINDOW(widget))
        handler = g_signal_connect(widget, "configure-event", G_CALLBACK(KeepOnWorkArea), nullptr);
    const int answer = dialog.ShowModal();
    if (handler)
        g_signal_handler_disconnect(widget, handler);
    return answer;
}
