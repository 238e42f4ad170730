#pragma once
// Pictures made ready ahead of the state that shows them. They are asked of the decoding
// workers (lime::utils::AssetPreloads) in order, a couple ahead of the one being readied, so
// that few decoded pictures wait at once; then, a few each frame while a screen waits, the
// decoded ones become tracked graphics (Paths::trackedGraphic) and their textures are
// uploaded (a big one in strips of rows over several frames, TextureStrips), which lets go of
// their pixels. The state that follows finds them ready: its first frame neither decodes nor
// uploads them.
//
//   warmup.addKey("logoBumping");      // as Paths::returnGraphic("logoBumping") would load it
//   ... each frame: warmup.step(); ...

#include "TextureStrips.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class GraphicWarmup {
public:
    // `ahead`: pictures asked of the workers and not readied yet, at most.
    explicit GraphicWarmup(int ahead = 2) : ahead_(ahead) {}

    // The image returnGraphic(key) loads.
    void addKey(const std::string& key);
    // An image by identifier (getPath's).
    void addId(const std::string& id);

    // Readies pictures whose decoding is done, at least one strip of one and then as many as
    // fit in `budgetSeconds` of this frame. True once none is left. On a virtual clock (headless)
    // frames cost no time, so waiting for them gains nothing: every picture is readied at
    // once, decoded on the spot where it still has to be.
    bool step(double budgetSeconds = 0.008);

    // Headless: the frame loop runs on a clock of its own, not the wall clock.
    static bool onVirtualClock();

    std::size_t remaining() const { return waiting_.size(); }
    std::size_t total() const { return total_; }

private:
    struct Entry {
        std::string id;
        bool requested = false;
    };
    void requestAhead();

    int ahead_;
    std::vector<Entry> waiting_;
    // The texture of waiting_'s first entry, while its strips go up.
    std::optional<TextureStrips> uploading_;
    std::size_t total_ = 0;
};
