#pragma once
// What the root object knows of how it was loaded: here only the uncaught-error source.

#include <openfl/events/UncaughtErrorEvents.h>

#include <memory>

namespace openfl::display {

class LoaderInfo {
public:
    std::shared_ptr<openfl::events::UncaughtErrorEvents> uncaughtErrorEvents =
        std::make_shared<openfl::events::UncaughtErrorEvents>();
};

}  // namespace openfl::display
