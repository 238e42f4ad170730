/*
 * Loads the queued libraries in order on the first load call; a name added twice counts once, and
 * a failure does not stop the rest.
 */
#include <lime/utils/Preloader.h>

#include <Log.h>
#include <lime/utils/Assets.h>

#include <algorithm>

namespace lime::utils {

void Preloader::addLibraryName(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        names_.push_back(name);
}

signals::FlxSubscription Preloader::onComplete(std::function<void()> listener) {
    return listeners_.add(std::move(listener));
}

void Preloader::load() {
    if (complete_)
        return;
    for (const auto& name : names_) {
        if (!Assets::loadLibrary(name)) {
            failed.push_back(name);
            TRACE("Preloader: could not load the library " + name);
        }
    }
    // Set before the dispatch, so a listener that calls load again returns at once.
    complete_ = true;
    listeners_.dispatch();
    listeners_.removeAll();
}

}  // namespace lime::utils
