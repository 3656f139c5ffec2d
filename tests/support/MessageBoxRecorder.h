// Records every message box shown while it lives, each answered with one id
// instead of a dialog; the handler it replaced comes back when it goes.
#pragma once
#include <string>
#include <vector>

#include <wx/string.h>

#include "framework/ExtMessageBox.h"

struct RecordedBox {
    wxString text;
    wxString caption;
    int style;

    // "caption|text|style" in UTF-8, the style in decimal.
    std::string Line() const
    {
        return (caption + "|" + text).utf8_string() + "|" + std::to_string(style);
    }
};

class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answering = wxID_OK)
        : answer(answering),
          previous_(SetMessageBoxHandler([this](const wxString& text, const wxString& caption, int style) {
              boxes.push_back({text, caption, style});
              return this->answer;
          }))
    {
    }
    ~MessageBoxRecorder() { SetMessageBoxHandler(previous_); }
    // The handler holds this object's address.
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Each box's Line(), in the order shown.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const RecordedBox& box : boxes)
            lines.push_back(box.Line());
        return lines;
    }

    // What the next box answers; a test may change it between boxes.
    int answer;
    std::vector<RecordedBox> boxes;

private:
    MessageBoxHandler previous_;
};
