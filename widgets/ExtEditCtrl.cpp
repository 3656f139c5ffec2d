#include "widgets/ExtEditCtrl.h"

#include "widgets/ExtEditPopUp.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/ProgramBitmaps.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/module.h>
#include <wx/pen.h>

#include <algorithm>
#include <memory>

namespace {

struct Rgb {
    unsigned char r, g, b;
    wxColour Colour() const { return wxColour(r, g, b); }
};

// Colour index 1 is the selection; the mark-up provider chooses the others.
const Rgb TextForegroundPalette[5] = {
    {0, 0, 0}, {200, 200, 200}, {0, 0, 255}, {255, 0, 0}, {0, 150, 60}};
const Rgb TextBackgroundPalette[5] = {
    {255, 255, 255}, {50, 50, 50}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}};
const Rgb GreyedForegroundPalette[5] = {
    {100, 100, 100}, {100, 100, 100}, {160, 160, 255}, {255, 160, 160}, {160, 255, 220}};
const Rgb GreyedBackgroundPalette[5] = {
    {224, 224, 224}, {192, 192, 192}, {224, 224, 224}, {224, 224, 224}, {224, 224, 224}};

constexpr int InitialItemCount = 80;
constexpr int MarginWidth = 15;     // grey margin at the left of every line
constexpr int TextLeft = 17;        // where the text of a line begins
constexpr int MarkColumnWidth = 15; // message mark at the right end of a line

// The one bitmap every editor draws its lines into before copying them to the
// window, so that lines never flicker; re-created only when the size changes.
struct LineBufferRecord {
    wxSize size;
    std::unique_ptr<wxBitmap> bitmap;
    wxBrush brush;
};
LineBufferRecord LineBuffer;

// Frees the line buffer while the GUI library still runs.
class LineBufferModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { LineBuffer.bitmap.reset(); }

private:
    wxDECLARE_DYNAMIC_CLASS(LineBufferModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(LineBufferModule, wxModule);

// Draws a span of equally coloured characters at (x, y), in the device
// context's text colours; returns the x after it. A NUL (a line read from a
// binary file) would end the text the toolkit draws and hide the rest of the
// line, which the caret and the checker still count: it is drawn as a box in
// one character cell, the way a character the font lacks looks. The text
// itself keeps its NUL.
int DrawSpanText(wxDC& dc, const wxString& span, int x, int y, int cellWidth, int height)
{
    size_t from = 0;
    for (;;) {
        const size_t nul = span.find(wxUniChar(0), from);
        const wxString piece =
            span.substr(from, nul == wxString::npos ? wxString::npos : nul - from);
        if (!piece.empty()) {
            dc.DrawText(piece, x, y);
            x += dc.GetTextExtent(piece).x;
        }
        if (nul == wxString::npos)
            return x;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(dc.GetTextBackground()));
        dc.DrawRectangle(x, y, cellWidth, height);
        dc.SetPen(wxPen(dc.GetTextForeground()));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x + 1, y + height / 5, std::max(cellWidth - 2, 1),
                         std::max(height * 3 / 5, 1));
        x += cellWidth;
        from = nul + 1;
    }
}

}  // namespace

wxBEGIN_EVENT_TABLE(ExtEditCtrl, ExtVListBox)
    EVT_CHAR(ExtEditCtrl::OnChar)
    EVT_LEFT_DOWN(ExtEditCtrl::OnLeftDown)
    EVT_LEFT_DCLICK(ExtEditCtrl::OnLeftDown)
    EVT_RIGHT_DOWN(ExtEditCtrl::OnRightDown)
    EVT_MOTION(ExtEditCtrl::OnMotion)
    EVT_LEFT_UP(ExtEditCtrl::OnLeftUp)
    EVT_ERASE_BACKGROUND(ExtEditCtrl::OnEraseBackground)
    EVT_ENTER_WINDOW(ExtEditCtrl::OnEnterWindow)
    EVT_SIZE(ExtEditCtrl::OnSize)
    EVT_MOUSEWHEEL(ExtEditCtrl::OnMouseWheel)
wxEND_EVENT_TABLE()

ExtEditCtrl::ExtEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& /*validator*/, const wxString& name)
    : ExtVListBox(parent, id, pos, size, InitialItemCount,
                  style | wxSUNKEN_BORDER | wxWANTS_CHARS, name),
      model_(*this),
      Text(model_.Text),
      Greyed(model_.Greyed),
      MarkUpProvider(model_.MarkUpProvider)
{
    editorFont_ = wxFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    SetFont(editorFont_);
    boldFont_ = editorFont_;
    boldFont_.SetWeight(wxFONTWEIGHT_BOLD);
    boldFont_.SetPointSize(editorFont_.GetPointSize() + 1);

    model_.CharWidth = 8;
    model_.LineHeight = 15;
    wxScreenDC dc;
    dc.SetFont(editorFont_);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(wxS("X"), &w, &h);
    if (w > 0 && h > 0) {
        model_.CharWidth = w;
        model_.LineHeight = h;
    }
    // The item heights are known only now.
    UpdateItemPositions();
}

void ExtEditCtrl::OnSelected(wxCommandEvent& /*event*/) {}

int ExtEditCtrl::GetItemHeight(int /*line*/)
{
    return model_.LineHeight;
}

void ExtEditCtrl::DrawBackground(wxDC& /*dc*/, const wxRect& /*rect*/, int /*line*/) {}

void ExtEditCtrl::DrawItem(wxDC& dc, const wxRect& rect, int line)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const wxBrush fill(rect.height < 30 ? wxColour(255, 255, 255) : GetBackgroundColour());
    if (IsDoubleBuffered()) {
        // The toolkit already paints into an off-screen buffer, so lines cannot
        // flicker; a second copy through the line buffer would only cost time.
        wxDCClipper clip(dc, rect);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(fill);
        dc.DrawRectangle(rect);
        DrawLineText(dc, rect, line);
        return;
    }
    if (!LineBuffer.bitmap || LineBuffer.size != rect.GetSize()) {
        LineBuffer.size = rect.GetSize();
        LineBuffer.bitmap = std::make_unique<wxBitmap>(rect.width, rect.height);
    }
    LineBuffer.brush = fill;
    wxMemoryDC memory;
    memory.SelectObject(*LineBuffer.bitmap);
    memory.SetPen(*wxTRANSPARENT_PEN);
    memory.SetBrush(LineBuffer.brush);
    memory.DrawRectangle(0, 0, rect.width, rect.height);
    memory.SetLogicalFunction(wxCOPY);
    memory.SetDeviceOrigin(0, 0);
    DrawLineText(memory, wxRect(0, 0, rect.width, rect.height), line);
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}

void ExtEditCtrl::DrawLineBackground(wxDC& dc, const wxRect& rect, int /*line*/)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Greyed ? wxColour(224, 224, 224) : wxColour(255, 255, 255)));
    dc.DrawRectangle(rect.x + MarginWidth, rect.y - 1, rect.width - MarginWidth, rect.height + 1);
    dc.SetBrush(wxBrush(wxColour(215, 215, 215)));
    dc.DrawRectangle(rect.x, rect.y - 1, MarginWidth, rect.height + 1);
}

void ExtEditCtrl::DrawLineText(wxDC& dc, const wxRect& rect, int line)
{
    DrawLineBackground(dc, rect, line);
    dc.SetTextForeground(*wxBLACK);
    if (IsEmpty()) {
        dc.SetFont(boldFont_);
        dc.DrawText(wxS("No Instructions"), rect.x + 4, rect.y + 3);
        dc.SetFont(editorFont_);
        return;
    }
    if (line >= GetLineCount())
        return;

    const wxString text = GetLine(line);
    const Rgb* foreground = Greyed ? GreyedForegroundPalette : TextForegroundPalette;
    const Rgb* background = Greyed ? GreyedBackgroundPalette : TextBackgroundPalette;
    dc.SetFont(editorFont_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    int tx = rect.x + TextLeft;
    for (const ColourRun& run : model_.LineColourRuns(line)) {
        const int colour = run.colour >= 0 && run.colour < 5 ? run.colour : 0;
        dc.SetTextForeground(foreground[colour].Colour());
        dc.SetTextBackground(background[colour].Colour());
        tx = DrawSpanText(dc, text.Mid(run.start, run.length), tx, rect.y, model_.CharWidth,
                          rect.height);
    }
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    DrawMessageMark(dc, rect, line);

    if (line == model_.CaretLine) {
        const int e = model_.CharWidth <= 8 ? 2 : 5;
        const int cx = rect.x + 2 - e + model_.CaretPixelX;
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(cx, rect.y + 20, cx, rect.y);
    }
}

void ExtEditCtrl::DrawMessageMark(wxDC& dc, const wxRect& rect, int line)
{
    if (!LineMessageBitmap.IsOk() || model_.GetLineMessage(line).empty())
        return;
    dc.DrawBitmap(LineMessageBitmap, rect.x + rect.width - MarkColumnWidth,
                  rect.y + rect.height - MarkColumnWidth, true);
}

void ExtEditCtrl::OnEraseBackground(wxEraseEvent& event)
{
    int w = 0, h = 0, vx = 0, vy = 0;
    GetClientSize(&w, &h);
    GetViewStart(&vx, &vy);
    const int below = ItemTops.empty() ? 0 : ItemTops.back() - vy;
    if (below >= h)
        return;
    std::unique_ptr<wxClientDC> own;
    wxDC* dc = event.GetDC();
    if (!dc) {
        own = std::make_unique<wxClientDC>(this);
        dc = own.get();
    }
    const wxColour grey(240, 240, 240);
    dc->SetBrush(wxBrush(grey));
    dc->SetPen(wxPen(grey, 1));
    const int top = std::max(0, below);
    dc->DrawRectangle(0, top, w, h - top);
}

void ExtEditCtrl::OnSize(wxSizeEvent& /*event*/)
{
    Refresh(false);
}

// ---------------------------------------------------------------- input

void ExtEditCtrl::OnChar(wxKeyEvent& event)
{
    if (!model_.HandleKey(event.GetKeyCode(), event.GetUnicodeKey(), event.ControlDown(),
                          event.ShiftDown(), event.AltDown()))
        event.Skip();  // for the list box
}

wxPoint ExtEditCtrl::ContentPoint(const wxMouseEvent& event) const
{
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    // One scroll unit is one pixel vertically; there is no horizontal scrolling.
    return wxPoint(event.GetX(), event.GetY() + vy);
}

void ExtEditCtrl::OnLeftDown(wxMouseEvent& event)
{
    const wxPoint p = ContentPoint(event);
    const int line = HitTest(p.x, p.y);
    if (line == -1)
        return;
    const int w = GetClientSize().x;
    if (p.x < TextLeft)
        return;
    if (p.x > w - MarkColumnWidth) {
        // The message opens once this click's event is over: whatever its
        // loop runs may destroy the editor, which must never happen inside
        // the editor's own handler (the toolkit goes on with the window when
        // the handler returns). A second click before then (a double click)
        // opens nothing more.
        const bool queued = queuedMessage_.line >= 0;
        queuedMessage_ = {line, ClientToScreen(event.GetPosition())};
        if (!queued)
            CallAfter(&ExtEditCtrl::ShowQueuedMessage);
        return;
    }
    model_.ClickText(p.x, line, event.ShiftDown());
}

void ExtEditCtrl::OnMotion(wxMouseEvent& event)
{
    if (!model_.Dragging)
        return;
    if (!event.LeftIsDown()) {
        model_.Dragging = false;
        return;
    }
    const wxPoint p = ContentPoint(event);
    const int line = HitTest(p.x, p.y);
    const int w = GetClientSize().x;
    if (line != -1 && p.x > 14 && p.x <= w - MarkColumnWidth)
        model_.SelectToMouse(p.x, line);
}

void ExtEditCtrl::OnLeftUp(wxMouseEvent& /*event*/)
{
    model_.Dragging = false;
}

void ExtEditCtrl::OnRightDown(wxMouseEvent& event)
{
    const int x = event.GetX();
    if (x < MarginWidth || x > GetClientSize().x - MarkColumnWidth)
        return;
    ExtEditPopUp menu(this);
}

void ExtEditCtrl::OnMouseWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
        return;
    model_.TurnWheel(event.GetWheelRotation(), event.GetWheelDelta(), event.ShiftDown());
}

void ExtEditCtrl::OnEnterWindow(wxMouseEvent& /*event*/)
{
    SetFocus();
}

void ExtEditCtrl::ShowQueuedMessage()
{
    const QueuedMessage queued = queuedMessage_;
    queuedMessage_ = QueuedMessage();
    if (queued.line >= 0)
        ShowLineMessage(queued.line, queued.at.x, queued.at.y);
}

void ExtEditCtrl::ShowLineMessage(int line, int x, int y)
{
    const wxString message = model_.GetLineMessage(line);
    if (message.empty())
        return;
    // Whatever the message's loop runs may destroy the editor, which takes
    // its children with it: the message lives on the heap, as they do, and
    // neither is touched once the editor has gone.
    const wxWeakRef<ExtEditCtrl> editor(this);
    wxWeakRef<ExtEditToolTip> tip(new ExtEditToolTip);
    message_ = tip;
    tip->ShowAt(this, wxString::Format(wxS("   Line %i: %s"), line, message), x, y);
    if (!editor)
        return;
    if (tip)
        tip->Destroy();
    SetFocus();
}

void ExtEditCtrl::TextChanged()
{
    // A message open or about to open on a line of the text that is
    // replaced would speak of a line that is gone.
    queuedMessage_ = QueuedMessage();
    if (message_ && message_->IsModal())
        message_->EndModal(wxID_CANCEL);
    model_.TextChanged();
}

// ---------------------------------------------------------------- hooks of the model

void ExtEditCtrl::WindowModel::LinesChanged(int count)
{
    int vx = 0, vy = 0;
    window_.GetViewStart(&vx, &vy);
    window_.SetItemCount(count);
    window_.Scroll(0, vy);
}

void ExtEditCtrl::WindowModel::ShowLine(int line)
{
    window_.ScrollToItem(line);
}

void ExtEditCtrl::WindowModel::MakeLineCurrent(int line)
{
    window_.SetCurrent(line);
}

int ExtEditCtrl::WindowModel::ClientHeight() const
{
    return window_.GetClientSize().y;
}

void ExtEditCtrl::WindowModel::TakeFocus()
{
    window_.SetFocus();
}

void ExtEditCtrl::WindowModel::RepaintAll(bool erase)
{
    window_.Refresh(erase);
}

void ExtEditCtrl::WindowModel::SendChangeNotification()
{
    wxWindow* parent = window_.GetParent();
    if (!parent)
        return;
    wxCommandEvent changed(wxEVT_BUTTON, ChangedCommandId);
    changed.SetEventObject(&window_);
    parent->GetEventHandler()->ProcessEvent(changed);
}

bool ExtEditCtrl::WindowModel::ReadClipboard(wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    bool ok = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            text = data.GetText();
            ok = true;
        }
    }
    wxTheClipboard->Close();
    return ok;
}

void ExtEditCtrl::WindowModel::WriteClipboard(const wxString& text)
{
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
