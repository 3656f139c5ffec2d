// One program variable that a control shows, and the text form it takes there.
#pragma once
#include <string>

class BoundValue {
public:
    enum Kind { KindNone = 0, KindInt = 1, KindFlag = 2 };

    BoundValue() = default;
    // A 32-bit integer shown divided by scale (1 for none; 0 or less counts as 1).
    static BoundValue Int(int* variable, int scale = 1);
    static BoundValue Flag(bool* variable);

    // Integers: "%i" of the value, or "%g" of value / scale; flags "true"/"false";
    // any other kind, or no variable, gives "ERROR".
    std::string ToText() const;
    // The value itself (flags 1/0); -1 for any other kind.
    int ToInt() const;
    bool ToBool() const;

    // Integers: the leading decimal number (0 when none); with a scale, the decimal
    // number the text shows times the scale, truncated toward zero; results beyond
    // the 32-bit range are clamped. Flags: "true" in any letter case.
    void FromText(const std::string& text);
    void FromInt(int n);
    void FromBool(bool b);

    int GetKind() const { return kind_; }
    int GetScale() const { return scale_; }

private:
    int kind_ = KindNone;
    void* variable_ = nullptr;
    int scale_ = 1;
};
