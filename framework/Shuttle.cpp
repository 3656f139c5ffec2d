#include "framework/Shuttle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/BoundValue.h"
#include "base/NumberText.h"
#include "framework/ExtMessageBox.h"

namespace {

// OK button with the exclamation icon.
constexpr int InitialisationBoxStyle = MessageBoxOk | MessageBoxWarning;
// Longest text a saving character-buffer transfer reads from the buffer.
constexpr int CharBufferSaveLimit = 200;

void ReportInitialisation(const wxString& message)
{
    ShowMessageBox(message, "Initialisation", InitialisationBoxStyle, nullptr, -1, -1);
}

// Longest prefix of bytes[0, length) that ends on a whole UTF-8 character.
size_t WholeUtf8Prefix(const char* bytes, size_t length)
{
    size_t end = length;
    size_t back = 0;
    while (end > 0 && back < 4 && (static_cast<unsigned char>(bytes[end - 1]) & 0xC0) == 0x80) {
        --end;
        ++back;
    }
    if (end == 0)
        return length;
    const unsigned char lead = static_cast<unsigned char>(bytes[end - 1]);
    size_t need = 1;
    if (lead >= 0xF0)
        need = 4;
    else if (lead >= 0xE0)
        need = 3;
    else if (lead >= 0xC0)
        need = 2;
    // A lead byte whose sequence runs past the end is dropped with its tail.
    return need > back + 1 ? end - 1 : length;
}

// Text of a byte buffer: UTF-8, or byte for byte when it is not valid UTF-8.
wxString TextFromBytes(const char* bytes, size_t length)
{
    if (length == 0)
        return wxString();
    wxString text = wxString::FromUTF8(bytes, length);
    if (text.empty() && length > 0)
        text = wxString(bytes, wxConvISO8859_1, length);
    return text;
}

}  // namespace

int32_t LeadingDecimalInt(const wxString& text)
{
    return LeadingInt32(text.utf8_str().data(), NumberOverflow::Saturate);
}

double LeadingDecimalReal(const wxString& text)
{
    return LeadingReal(text.utf8_str().data());
}

wxString FixedRealText(double value)
{
    // "%f" of the largest double has 309 integer digits.
    char buffer[400];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, r.ec == std::errc() ? r.ptr - buffer : 0);
}

bool Shuttle::TransferIntBool(const wxString& name, int32_t& var, const int32_t& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty())
            var = Value[0] == 't' ? 1 : 0;
        return true;
    }
    Value = var != 0 ? "true" : "false";
    return Exchange(name);
}

bool Shuttle::TransferBool(const wxString& name, bool& var, const bool& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty())
            var = Value[0] == 't';
        return true;
    }
    Value = var ? "true" : "false";
    return Exchange(name);
}

bool Shuttle::TransferYesNo(const wxString& name, bool& var, const bool& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty())
            var = Value[0] == 'y';
        return true;
    }
    Value = var ? "yes" : "no";
    return Exchange(name);
}

bool Shuttle::TransferFloat(const wxString& name, float& var, const float& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty()) {
            const double d = LeadingDecimalReal(Value);
            // Beyond the float range the value becomes an infinity, as IEEE
            // rounding would give, rather than an undefined conversion.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                var = d > 0 ? std::numeric_limits<float>::infinity()
                            : -std::numeric_limits<float>::infinity();
            else
                var = static_cast<float>(d);
        }
        return true;
    }
    Value = FixedRealText(var);
    return Exchange(name);
}

bool Shuttle::TransferDouble(const wxString& name, double& var, const double& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty())
            var = LeadingDecimalReal(Value);
        return true;
    }
    Value = FixedRealText(var);
    return Exchange(name);
}

bool Shuttle::TransferInt(const wxString& name, int32_t& var, const int32_t& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name))
            var = LeadingDecimalInt(Value);
        return true;
    }
    Value = wxString::Format("%i", static_cast<int>(var));
    return Exchange(name);
}

bool Shuttle::TransferInt64(const wxString& name, int64_t& var, const int64_t& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name))
            var = LeadingDecimalInt(Value);
        return true;
    }
    // Travels as its low 32 bits, the width of every reader of the store.
    Value = wxString::Format("%d", static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(var))));
    return Exchange(name);
}

bool Shuttle::TransferString(const wxString& name, wxString& var, const wxString& def)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty())
            var = Value;
        return true;
    }
    Value = var;
    return Exchange(name);
}

bool Shuttle::TransferCharBuffer(const wxString& name, char* buffer, int capacity,
                                 const wxString& def)
{
    if (Loading) {
        wxString text = def;
        if (Exchange(name) && !Value.empty())
            text = Value;
        // Room for capacity - 1 bytes and the terminator; a cut never splits
        // a character. No room at all: the buffer is left alone.
        if (buffer == nullptr || capacity <= 0)
            return true;
        const wxScopedCharBuffer utf8 = text.utf8_str();
        size_t length = std::min(utf8.length(), static_cast<size_t>(capacity - 1));
        if (length < utf8.length())
            length = WholeUtf8Prefix(utf8.data(), length);
        std::memcpy(buffer, utf8.data(), length);
        buffer[length] = '\0';
        return true;
    }
    size_t length = 0;
    if (buffer != nullptr && capacity > 0) {
        const size_t limit = static_cast<size_t>(std::min(capacity, CharBufferSaveLimit));
        length = strnlen(buffer, limit);
        if (length == limit)
            length = WholeUtf8Prefix(buffer, length);  // cut at the limit, not inside a character
    }
    Value = TextFromBytes(buffer, length);
    return Exchange(name);
}

bool Shuttle::TransferEnum(const wxString& name, int32_t& var, const int32_t& def,
                           const std::vector<int32_t>& table)
{
    if (Loading) {
        var = def;
        if (Exchange(name) && !Value.empty()) {
            // A stored index outside the table keeps the default.
            const int32_t index = LeadingDecimalInt(Value);
            if (index >= 0 && static_cast<size_t>(index) < table.size())
                var = table[static_cast<size_t>(index)];
        }
        return true;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == var) {
            Value = wxString::Format("%i", static_cast<int>(i));
            return Exchange(name);
        }
    }
    ReportInitialisation(
        wxString::Format("Could not set %s to %i, not a valid value", name, static_cast<int>(var)));
    var = 0;
    return false;
}

bool Shuttle::TransferChoiceIndex(const wxString& name, int32_t& index, int count,
                                  const wxString* texts)
{
    if (texts == nullptr)
        count = 0;
    if (Loading) {
        index = 0;
        if (Exchange(name)) {
            for (int i = 0; i < count; ++i) {
                if (texts[i] == Value)
                    index = i;
            }
        }
        return true;
    }
    if (index < 0 || index >= count)
        index = 0;
    // An empty list has no text to send: nothing is stored.
    if (count <= 0)
        return false;
    Value = texts[index];
    return Exchange(name);
}

bool Shuttle::TransferStringChoice(const wxString& name, int32_t& index, const int32_t& def,
                                   const wxArrayString& list)
{
    if (Loading) {
        index = def;
        if (!Exchange(name))
            return true;
        const int found = list.Index(Value, true);
        if (found != wxNOT_FOUND) {
            index = found;
            return true;
        }
        // The rejected text is data of the message, never part of its format.
        ReportInitialisation(wxString::Format("Could not set %s to \"%s\"", name, Value));
        index = 0;
        return true;
    }
    // An index outside the list is taken as the first entry, as a choice
    // index is; an empty list has no text to send.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        index = 0;
    if (list.empty())
        return false;
    Value = list[static_cast<size_t>(index)];
    return Exchange(name);
}

bool Shuttle::TransferBoundValue(const wxString& name, BoundValue& value)
{
    if (Loading) {
        if (Exchange(name))
            value.FromText(std::string(Value.utf8_str().data()));
        return true;
    }
    Value = wxString::FromUTF8(value.ToText());
    return Exchange(name);
}

bool Shuttle::Exchange(const wxString&)
{
    return true;
}
