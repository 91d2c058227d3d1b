/*
 * Expands numbered placeholders in one pass from left to right, with i as the cursor that the
 * helpers move forward. Each turn of the main loop handles one plain character, one doubled brace
 * or one whole placeholder. Any failure throws, so the caller never receives a partly built
 * result.
 */
#include "core/logger/utils/CompositeFormat.h"

#include "platform_if/runtime/Exceptions.h"

#include <cctype>

namespace Norvale::Utils {
namespace {

[[noreturn]] void Malformed() {
    throw System::FormatException("Input string was not in a correct format.");
}

// The cast is needed because isdigit is undefined for negative char values.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads digits at `position`; at least one, and small enough to be an index or a width.
std::size_t ReadNumber(std::string_view format, std::size_t& position) {
    if (position >= format.size() || !IsDigit(format[position])) Malformed();
    std::size_t value = 0;
    while (position < format.size() && IsDigit(format[position])) {
        value = value * 10 + static_cast<std::size_t>(format[position] - '0');
        // Checked after every digit, so value stays below ten million and cannot overflow however
        // many digits follow.
        if (value >= 1'000'000) Malformed();
        ++position;
    }
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& position) {
    while (position < format.size() && format[position] == ' ') ++position;
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                i += 2;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        // Doubled braces are consumed in pairs from the left: "{{{0}}}" is "{{", then "{0}", then
        // "}}", which gives "{a}" for the argument "a".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }

        ++i;
        // No spaces are skipped before the index, so "{ 0}" is malformed while "{0 }" is accepted.
        const auto index = ReadNumber(format, i);
        SkipSpaces(format, i);
        long width = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            const bool left = i < format.size() && format[i] == '-';
            if (left) ++i;
            width = static_cast<long>(ReadNumber(format, i)) * (left ? -1 : 1);
            SkipSpaces(format, i);
        }
        if (i < format.size() && format[i] == ':') {
            // The format part is passed over unread up to the first closing brace; an opening
            // brace inside it is refused.
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') Malformed();
                ++i;
            }
        }
        if (i >= format.size() || format[i] != '}') Malformed();
        ++i;

        // Tested after the closing brace, so a placeholder that is both malformed and out of range
        // reports the malformed format.
        if (index >= args.size()) {
            throw System::FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        const auto& text = args[index];
        // The sign of width only picks the side. For "{1,-4}" and "bc", padding is 4 and fill is
        // 2, giving "bc" and two spaces; longer text is never cut.
        const auto padding = static_cast<std::size_t>(width < 0 ? -width : width);
        const auto fill = padding > text.size() ? padding - text.size() : 0;
        if (width > 0) result.append(fill, ' ');
        result += text;
        if (width < 0) result.append(fill, ' ');
    }
    return result;
}

}  // namespace Norvale::Utils
