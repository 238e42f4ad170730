#pragma once
// One uniform or attribute of a shader program, with the values the program receives.

#include <openfl/display/ShaderParameterType.h>

#include <optional>
#include <string>
#include <vector>

namespace openfl::display {

// T is bool, int or float. `value` is what a draw uploads; left empty it is "unset", and a
// draw then sends zeros so a program shared by several shaders never shows another's values.
// A scalar uses value[0]; vectors and matrices use `length` values (matrices column by column).
template <class T>
class ShaderParameter {
public:
    std::string name;
    std::optional<ShaderParameterType> type;
    int length = 1;      // values the GLSL declaration holds
    int matrixSize = 1;  // side of a square matrix, 1 otherwise
    bool isUniform = true;
    std::vector<T> value;

    // Float parameters only: scratch space of matrixSize * matrixSize entries for matrix uploads.
    std::vector<float> uniformMatrix;

    // Uniform or attribute location in the program this shader is drawn with, -1 when the
    // program has none of that name (the compiler dropped it) or no program is built yet.
    int index = -1;

    // Value i, or 0 (false) when the array is shorter.
    T at(std::size_t i) const { return i < value.size() ? T(value[i]) : T(); }
};

}  // namespace openfl::display
