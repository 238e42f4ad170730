#pragma once
// The kinds of value a shader parameter holds, numbered as the display list numbers them.

#include <optional>
#include <string_view>

namespace openfl::display {

enum class ShaderParameterType : int {
    BOOL = 0,
    BOOL2,
    BOOL3,
    BOOL4,
    FLOAT,
    FLOAT2,
    FLOAT3,
    FLOAT4,
    INT,
    INT2,
    INT3,
    INT4,
    MATRIX2X2,
    MATRIX2X3,
    MATRIX2X4,
    MATRIX3X2,
    MATRIX3X3,
    MATRIX3X4,
    MATRIX4X2,
    MATRIX4X3,
    MATRIX4X4,  // 20
};

// What a GLSL type name declares: the parameter type (none for a name we do not know), how
// many values it holds and the side of its square matrix (1 for everything else).
struct ShaderTypeInfo {
    std::optional<ShaderParameterType> type;
    int length = 1;
    int matrixSize = 1;
};

ShaderTypeInfo shaderTypeInfo(std::string_view glslType);

inline bool isBoolType(ShaderParameterType t) {
    return t >= ShaderParameterType::BOOL && t <= ShaderParameterType::BOOL4;
}
inline bool isIntType(ShaderParameterType t) {
    return t >= ShaderParameterType::INT && t <= ShaderParameterType::INT4;
}
inline bool isMatrixType(ShaderParameterType t) {
    return t >= ShaderParameterType::MATRIX2X2;
}

}  // namespace openfl::display
