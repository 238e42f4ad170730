#pragma once
// The display layer's error: raised for misuse such as building a display object's parts twice.

#include <haxe/Exception.h>

namespace openfl::errors {

class Error : public haxe::Exception {
public:
    using haxe::Exception::Exception;
};

}  // namespace openfl::errors
