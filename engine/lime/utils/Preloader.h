#pragma once
// Loads the named asset libraries, in the order given, then reports completion. Loading is
// synchronous: load() returns once every library was tried and the completion listeners ran.

#include <signals/FlxSignal.h>

#include <functional>
#include <string>
#include <vector>

namespace lime::utils {

class Preloader {
public:
    void addLibraryName(const std::string& name);
    // The listener stays registered while the returned token lives.
    signals::FlxSubscription onComplete(std::function<void()> listener);

    // Loads each library (a library that cannot be loaded is named in `failed` and logged),
    // then calls the completion listeners once.
    void load();

    bool complete() const { return complete_; }
    const std::vector<std::string>& libraryNames() const { return names_; }
    std::vector<std::string> failed;

private:
    std::vector<std::string> names_;
    signals::FlxSignal<> listeners_;
    bool complete_ = false;
};

}  // namespace lime::utils
