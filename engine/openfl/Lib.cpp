/*
 * Builds the root movie clip with its loader information at start-up and swaps in a new one on
 * reset.
 */
#include <openfl/Lib.h>

namespace openfl {

namespace {
std::shared_ptr<openfl::display::MovieClip> makeRoot() {
    auto root = std::make_shared<openfl::display::MovieClip>();
    root->loaderInfo = std::make_shared<openfl::display::LoaderInfo>();
    return root;
}
}  // namespace

std::shared_ptr<openfl::display::MovieClip>& Lib::current =
    *new std::shared_ptr<openfl::display::MovieClip>(makeRoot());

void Lib::resetRoot() {
    // The old root leaves its parent before the reference to it is replaced.
    if (current && current->parent)
        current->parent->removeChild(current.get());
    current = makeRoot();
}

}  // namespace openfl
