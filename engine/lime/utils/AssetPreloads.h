#pragma once
// Images and sounds decoded ahead of their use, on worker threads, so that a screen can ask
// for what comes next and keep drawing frames while it decodes. The asset system takes a
// preloaded result when that asset is loaded (Assets::getImage, Assets::getAudioBuffer),
// waiting for it when it is still decoding, so callers load as they always did.
//
//   AssetPreloads::requestImage("shared:assets/shared/images/bf.png");   // main thread
//   ... frames go on; pending() falls as the workers finish ...
//   Paths::returnGraphic("bf");   // takes the decoded pixels instead of decoding them now
//
// A worker only reads a file and decodes it: looking the asset up, logging, and making
// bitmaps and textures all stay on the main thread, and a result is handed over whole or not
// at all. A file that cannot be read or decoded gives, when taken, the log line and the null
// result that loading it on the spot would give.

#include <lime/graphics/Image.h>
#include <lime/media/AudioBuffer.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace lime::utils {

class AssetPreloads {
public:
    /** Starts decoding the image asset `id`. Nothing happens for an identifier already asked
     *  for, or that no library lists as an image (its later load says why). */
    static void requestImage(const std::string& id);
    /** The same for a sound or music asset (Ogg Vorbis). */
    static void requestSound(const std::string& id);

    /** Requests not yet decoded. */
    static std::size_t pending();
    /** Whether `id` was asked for and is not decoded yet. */
    static bool isPending(const std::string& id);

    /** The preloaded image of `id`, taken out of the store (waits while it decodes); nothing
     *  when it was not asked for, a null image (logged) when it could not be decoded. */
    static std::optional<std::shared_ptr<lime::graphics::Image>> takeImage(const std::string& id);
    static std::optional<std::shared_ptr<lime::media::AudioBuffer>> takeSound(
        const std::string& id);

    /** Waits for the decodes under way and forgets every request. */
    static void clear();
};

}  // namespace lime::utils
