#pragma once
// An argument the display layer cannot work with (a name that names nothing, and the like).

#include <openfl/errors/Error.h>

namespace openfl::errors {

class ArgumentError : public Error {
public:
    using Error::Error;
};

}  // namespace openfl::errors
