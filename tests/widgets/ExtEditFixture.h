// A shown coefficient editor inside a parent that counts its change commands,
// a stand-in mark-up provider, and events sent straight to the editor.
#pragma once
#include "widgets/MarkUp.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ProgramBitmaps.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>

// Stands in for the coefficient checker: a line holding "x" is red and has a message.
class XMarkUp : public MarkUp {
public:
    wxString GetLineMessage(int line) override
    {
        return line < static_cast<int>(messages_.size()) ? messages_[line] : wxString();
    }
    wxString MarkUpText(int pass, const wxString& text) override
    {
        ++calls;
        if (pass == 0)
            return wxString();
        messages_.clear();
        wxString result;
        const wxString code(MarkUpCodeChar);
        for (const wxString& line : wxSplit(text, '\n', 0)) {
            const bool bad = line.Find('x') != wxNOT_FOUND;
            if (!messages_.empty())
                result += wxS("\n");
            messages_.push_back(bad ? wxString(wxS("no x here")) : wxString());
            result += bad ? code + wxS("3") + line + code + wxS("0") : line;
        }
        return result;
    }
    int calls = 0;

private:
    wxArrayString messages_;
};

class ExtEditFixture : public testing::Test {
protected:
    // The id the coefficient page gives its editor.
    static constexpr int EditorId = 4206;

    void SetUp() override
    {
        if (!LineMessageBitmap.IsOk())
            LoadProgramBitmaps();
        frame_ = new wxFrame(nullptr, wxID_ANY, wxS("editor"), wxPoint(0, 0), wxSize(420, 320));
        parent_ = new wxPanel(frame_);
        parent_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++changes_; },
                      ExtEditCtrl::ChangedCommandId);
        editor_ = new ExtEditCtrl(parent_, EditorId, wxPoint(0, 0), wxSize(360, 240), 32);
        frame_->Show();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();  // deletes the frame now: no event loop runs here
    }

    void SetText(const char* utf8, MarkUp* provider = nullptr)
    {
        editor_->MarkUpProvider = provider;
        editor_->Text = wxString::FromUTF8(utf8);
        editor_->TextChanged();
    }
    // A character event; returns whether it was passed on.
    bool Char(int code, bool control = false, bool shift = false, wxChar unicode = 0)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.m_uniChar = unicode ? unicode : (code < 256 ? code : 0);
        key.SetControlDown(control);
        key.SetShiftDown(shift);
        key.SetEventObject(editor_);
        editor_->ProcessWindowEvent(key);
        return key.GetSkipped();
    }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Char(static_cast<unsigned char>(*c));
    }
    void Mouse(wxEventType type, int x, int y, bool leftDown = false, bool shift = false)
    {
        wxMouseEvent mouse(type);
        mouse.m_x = x;
        mouse.m_y = y;
        mouse.m_leftDown = leftDown;
        mouse.SetShiftDown(shift);
        mouse.SetEventObject(editor_);
        editor_->ProcessWindowEvent(mouse);
    }
    // Window y of the middle of a line with the view at the top.
    int LineY(int line) const { return line * editor_->Model().LineHeight + editor_->Model().LineHeight / 2; }
    // Window x of the middle of the character in column c (0 = first) of a line.
    int ColumnX(int c) const { return (c + 2) * editor_->Model().CharWidth + editor_->Model().CharWidth / 2; }
    void ClickAt(int line, int column) { Mouse(wxEVT_LEFT_DOWN, ColumnX(column), LineY(line), true); Mouse(wxEVT_LEFT_UP, ColumnX(column), LineY(line)); }

    static wxString ClipboardText()
    {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }
    static void SetClipboardText(const wxString& text)
    {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(text));
            wxTheClipboard->Close();
        }
    }

    wxFrame* frame_ = nullptr;
    wxPanel* parent_ = nullptr;
    ExtEditCtrl* editor_ = nullptr;
    int changes_ = 0;
};
