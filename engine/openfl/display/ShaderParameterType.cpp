#include "ShaderParameterType.h"

namespace openfl::display {

ShaderTypeInfo shaderTypeInfo(std::string_view glslType) {
    using T = ShaderParameterType;
    struct Row {
        std::string_view name;
        T type;
        int length;
        int matrixSize;
    };
    // Non-square matrices carry all their values (columns x rows), so an upload has them;
    // they are not square, so their matrix size stays 1 and they go up from `value` directly.
    static constexpr Row rows[] = {
        {"bool", T::BOOL, 1, 1},        {"bvec2", T::BOOL2, 2, 1},
        {"bvec3", T::BOOL3, 3, 1},      {"bvec4", T::BOOL4, 4, 1},
        {"float", T::FLOAT, 1, 1},      {"double", T::FLOAT, 1, 1},
        {"vec2", T::FLOAT2, 2, 1},      {"dvec2", T::FLOAT2, 2, 1},
        {"vec3", T::FLOAT3, 3, 1},      {"dvec3", T::FLOAT3, 3, 1},
        {"vec4", T::FLOAT4, 4, 1},      {"dvec4", T::FLOAT4, 4, 1},
        {"int", T::INT, 1, 1},          {"uint", T::INT, 1, 1},
        {"ivec2", T::INT2, 2, 1},       {"uvec2", T::INT2, 2, 1},
        {"ivec3", T::INT3, 3, 1},       {"uvec3", T::INT3, 3, 1},
        {"ivec4", T::INT4, 4, 1},       {"uvec4", T::INT4, 4, 1},
        {"mat2", T::MATRIX2X2, 4, 2},   {"mat2x2", T::MATRIX2X2, 4, 2},
        {"mat2x3", T::MATRIX2X3, 6, 1}, {"mat2x4", T::MATRIX2X4, 8, 1},
        {"mat3x2", T::MATRIX3X2, 6, 1}, {"mat3", T::MATRIX3X3, 9, 3},
        {"mat3x3", T::MATRIX3X3, 9, 3}, {"mat3x4", T::MATRIX3X4, 12, 1},
        {"mat4x2", T::MATRIX4X2, 8, 1}, {"mat4x3", T::MATRIX4X3, 12, 1},
        {"mat4", T::MATRIX4X4, 16, 4},  {"mat4x4", T::MATRIX4X4, 16, 4},
    };
    for (const Row& row : rows)
        if (row.name == glslType)
            return {row.type, row.length, row.matrixSize};
    return {};
}

}  // namespace openfl::display
