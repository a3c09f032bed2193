// One pass over the text ahead of the parser: bounds the nesting and tames overflowing numbers.
#include "engine/scene/JsonInput.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace rs {

namespace {

// Scans JSON text once before handing it to nlohmann::json, refusing deep nesting and replacing
// numbers too large for a double. The scan tracks only strings, brackets and number-like runs;
// other syntax errors pass through to the parser, whose exceptions are rethrown as JsonInputError.
// The text is copied only when a number has to be replaced. The two fits functions then let a
// caller test a parsed value before narrowing it to float or int.
bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Counts from the start of the text, so it is run only when an error is thrown. Both numbers start
// at 1, and a column is a byte, so a multi-byte UTF-8 character advances it by more than one.
std::string where(std::string_view text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool digitsFrom(std::string_view t, std::size_t& i) {
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
}

// The number grammar of JSON: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero must stand alone: for "01" the scan stops at the 1, and the final length
    // check rejects the token.
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digitsFrom(t, i))
        return false;
    // The increment steps over the dot before digits are looked for, so "1." fails.
    if (i < t.size() && t[i] == '.' && !digitsFrom(t, ++i)) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digitsFrom(t, i)) return false;
    }
    return i == t.size();
}

// A well-formed number literal whose value is beyond a double: true, with its sign. Anything
// else is left for the parser to judge.
bool overflows(std::string_view token, bool& negative) {
    if (!isJsonNumber(token)) return false;
    // strtod needs a terminated string, which a string_view doesn't promise.
    const std::string copy(token);
    // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
    // linger.
    errno = 0;
    const double v = std::strtod(copy.c_str(), nullptr);
    negative = v < 0;
    // ERANGE can also be reported for underflow; the infinity test leaves a literal such as 1e-400
    // untouched.
    return errno == ERANGE && std::isinf(v);
}

}  // namespace

nlohmann::json parseJsonInput(std::string_view text, int maxDepth) {
    std::optional<std::string> tamed;  // made only when a number had to be replaced
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" doesn't end the string and brackets after it
            // aren't counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // Checked before the parser sees the text: with maxDepth 2, "[[[" throws at the
                // third bracket.
                if (++depth > maxDepth)
                    throw JsonInputError("nested deeper than " + std::to_string(maxDepth) + " levels at " + where(text, i));
                break;
            case ']':
            case '}': --depth; break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    std::size_t end = i;
                    while (end < text.size() && isNumberChar(text[end])) ++end;
                    bool negative = false;
                    if (overflows(text.substr(i, end - i), negative)) {
                        // Same length, so the parser's later line and column still hold.
                        if (!tamed) tamed.emplace(text);
                        std::string r = negative ? "-1e308" : "1e308";
                        // Pads with spaces, which JSON allows after a number: "1e400" becomes
                        // "1e308", and "12e4000" becomes "1e308" plus two spaces. Nothing is cut
                        // off, since an overflowing literal has at least five characters, or six
                        // with a minus.
                        r.resize(end - i, ' ');
                        tamed->replace(i, end - i, r);
                    }
                    // Resumes at the run's last character, as the loop's own increment moves past
                    // it.
                    i = end - 1;
                }
        }
    }
    std::string_view input = tamed ? std::string_view(*tamed) : text;
    try {
        return nlohmann::json::parse(input.begin(), input.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonInputError(e.what());
    }
}

bool fitsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is tested on the double, before narrowing. A replaced 1e308 is finite but far
    // above FLT_MAX, so it is refused here.
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool fitsInt(const nlohmann::json& v) {
    // Unsigned values come first because is_number_integer accepts them too, and
    // 18446744073709551615 read as int64 would turn into -1 and pass. A float such as 3.0 is
    // refused by the next test.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX;
}

}  // namespace rs
