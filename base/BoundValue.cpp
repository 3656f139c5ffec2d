/*
 * Ties a control to one int or bool variable through an untyped pointer, and converts that
 * variable to and from text, int and bool. The kind set by Int or Flag picks the cast every
 * accessor makes, and a default-made value has no variable, so its reads give fallbacks and its
 * writes do nothing. A scale above 1 makes text show the integer divided by it, and text is read
 * back multiplied by it.
 */
#include "base/BoundValue.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "base/NumberText.h"

namespace {

std::string FormatReal(double value, int precision)
{
    char buffer[64];
    // General format with the given number of significant digits, like "%g".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                precision);
    return std::string(buffer, result.ptr);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

BoundValue BoundValue::Int(int* variable, int scale)
{
    BoundValue v;
    v.kind_ = KindInt;
    v.variable_ = variable;
    // Clamping keeps ToText's division by scale_ from ever dividing by zero.
    v.scale_ = scale > 0 ? scale : 1;
    return v;
}

BoundValue BoundValue::Flag(bool* variable)
{
    BoundValue v;
    v.kind_ = KindFlag;
    v.variable_ = variable;
    return v;
}

std::string BoundValue::ToText() const
{
    if (!variable_)
        return "ERROR";
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_) ? "true" : "false";
    if (kind_ != KindInt)
        return "ERROR";
    const int value = *static_cast<int*>(variable_);
    if (scale_ == 1)
        return std::to_string(value);
    // "%g" of value / scale, with more digits only where six would not read
    // back as the same value (a control must not show a value it cannot keep).
    const double real = static_cast<double>(value) / scale_;
    std::string text = FormatReal(real, 6);
    // Example: value 1234567, scale 1000 gives 1234.567, which six digits write as "1234.57"; that
    // reads back as 1234570, so precision 7 is tried and "1234.567" reads back exactly.
    for (int precision = 7; precision <= 17 && LeadingScaledInt32(text, scale_) != value; ++precision)
        text = FormatReal(real, precision);
    return text;
}

int BoundValue::ToInt() const
{
    if (!variable_)
        return -1;
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_) ? 1 : 0;
    if (kind_ == KindInt)
        return *static_cast<int*>(variable_);
    return -1;
}

bool BoundValue::ToBool() const
{
    if (!variable_)
        return false;
    if (kind_ == KindFlag)
        return *static_cast<bool*>(variable_);
    if (kind_ == KindInt)
        return *static_cast<int*>(variable_) != 0;
    return false;
}

void BoundValue::FromText(const std::string& text)
{
    if (!variable_)
        return;
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = EqualsIgnoringCase(text, "true");
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) =
            scale_ == 1 ? LeadingInt32(text, NumberOverflow::Saturate) : LeadingScaledInt32(text, scale_);
}

void BoundValue::FromInt(int n)
{
    if (!variable_)
        return;
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = n != 0;
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) = n;
}

void BoundValue::FromBool(bool b)
{
    if (!variable_)
        return;
    if (kind_ == KindFlag)
        *static_cast<bool*>(variable_) = b;
    else if (kind_ == KindInt)
        *static_cast<int*>(variable_) = b ? 1 : 0;
}
