// Drives a modal window from inside its own loop, so that no test waits on a
// user: once a dialog of the given class is open and has settled on the
// display (shown, framed, refitted, laid out and holding the keyboard focus:
// SettleWatch), one step runs on it (inspect, press a key, click, close). A
// dialog that never settles, or is still open long after the step, is ended
// by the driver and the test fails, naming what was missing.
#pragma once
#include "support/Desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <wx/dialog.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

template <class Dialog>
class ModalDriver : private wxTimer {
public:
    using Step = std::function<void(Dialog&)>;

    // Polls from the event loop (the dialog's own modal loop once it runs):
    // a timer, since a call queued again from each call would keep the loop
    // busy with its queue and never let the dialog end.
    explicit ModalDriver(Step step) : step_(std::move(step)) { Start(PollMs); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // True when the step ran on an open dialog.
    bool StepRan() const { return stepRan_; }
    // True when the dialog did not end by itself and the driver ended it.
    bool Forced() const { return forced_; }

    // The open modal window of the class, if any: a top-level window, or a
    // popup window that belongs to one.
    static Dialog* Open()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (Dialog* dialog = OpenBelow(window))
                return dialog;
        return nullptr;
    }

private:
    static Dialog* OpenBelow(wxWindow* window)
    {
        auto* dialog = dynamic_cast<Dialog*>(window);
        if (dialog && dialog->IsModal() && dialog->IsShown())
            return dialog;
        for (wxWindow* child : window->GetChildren())
            if (Dialog* found = OpenBelow(child))
                return found;
        return nullptr;
    }

    static constexpr int PollMs = 20;
    static constexpr long TimeoutMs = 10000;

    void Notify() override
    {
        Dialog* dialog = Open();
        if (!dialog)
            return;
        if (!seen_) {
            seen_ = true;
            clock_.Start();
        }
        if (!stepRan_) {
            if (watch_.Look(dialog)) {
                stepRan_ = true;
                clock_.Start();
                step_(*dialog);
            } else if (clock_.Time() > SettleBoundMs) {
                ADD_FAILURE() << "the dialog never had " << watch_.Missing().utf8_string()
                              << "; ended by the test";
                forced_ = true;
                dialog->EndModal(wxID_ABORT);
            }
        } else if (clock_.Time() > TimeoutMs) {
            ADD_FAILURE() << "the dialog stayed open; ended by the test";
            forced_ = true;
            dialog->EndModal(wxID_ABORT);
        }
    }

    Step step_;
    bool seen_ = false;
    bool stepRan_ = false;
    bool forced_ = false;
    // Every step may press keys: the keyboard focus is waited for too.
    SettleWatch watch_{true};
    wxStopWatch clock_;
};
