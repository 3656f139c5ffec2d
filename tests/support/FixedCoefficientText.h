// A fixed text as the coefficient reader's source while it lives, in place of
// the coefficient page's editor; the source and text it replaced come back
// when it goes.
#pragma once
#include <string>
#include <utility>

#include "hdlgen/CoefficientReader.h"

class FixedCoefficientText {
public:
    explicit FixedCoefficientText(std::string text = DefaultCoefficientText())
        : previousText_(std::exchange(Text(), std::move(text))), previousSource_(SetCoefficientTextSource(&Serve))
    {
    }
    ~FixedCoefficientText()
    {
        SetCoefficientTextSource(previousSource_);
        Text() = std::move(previousText_);
    }
    FixedCoefficientText(const FixedCoefficientText&) = delete;
    FixedCoefficientText& operator=(const FixedCoefficientText&) = delete;

    // The text the reader takes at its next restart; a test may change it. The
    // reader's source is a plain function, so there is one such text.
    static std::string& Text()
    {
        static std::string text;
        return text;
    }

private:
    static std::string Serve() { return Text(); }

    std::string previousText_;
    CoefficientTextSource previousSource_;
};
