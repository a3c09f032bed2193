// Reading JSON that comes from outside the program (scene, template and clip files).
//
// Two things the plain parser does not do for us:
//  - Nesting is bounded before any tree is built: every later walk over the tree (copies, the
//    loader's own descent into children) recurses, and a file nested tens of thousands deep
//    would overflow the stack there.
//  - A number too large for a double (`1e999`) reads as ±1e308 instead of stopping the parse.
//    No number field accepts that value (it is beyond float and int), so the reader of the tree
//    refuses it where it is used and can name the object and the field.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace rs {

// Deeper than any file we write by several times, far below what overflows a thread's stack.
inline constexpr int kMaxJsonDepth = 100;

class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses `text`; throws JsonInputError (a one-line reason with the line and column where it
// can tell) when the text is not JSON or nests deeper than `maxDepth` arrays and objects.
nlohmann::json parseJsonInput(std::string_view text, int maxDepth = kMaxJsonDepth);

// True when `v` is a number a float holds (finite and within its range).
bool fitsFloat(const nlohmann::json& v);
// True when `v` is an integer an int holds.
bool fitsInt(const nlohmann::json& v);

}  // namespace rs
