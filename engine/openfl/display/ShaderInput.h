#pragma once
// A sampler of a shader program: the bitmap bound to it when a quad is drawn.

#include <memory>
#include <string>

namespace openfl::display {

template <class T>
class ShaderInput {
public:
    std::string name;
    bool isUniform = true;
    // The bitmap to sample. The main input ("bitmap") is filled by the renderer with the
    // quad's own texture, so it is left empty here.
    std::shared_ptr<T> input;
    bool smooth = true;  // linear filtering; false gives nearest
    int index = -1;      // uniform location in the program, -1 when absent
};

}  // namespace openfl::display
