#pragma once
// Pictures made ready ahead of the state that shows them. They are asked of the decoding
// workers (lime::utils::AssetPreloads) in order, a couple ahead of the one being readied, so
// that few decoded pictures wait at once; then, a few each frame while a screen waits, the
// decoded ones become tracked graphics (Paths::trackedGraphic) and their textures are
// uploaded, which lets go of their pixels. The state that follows finds them ready: its first
// frame neither decodes nor uploads them.
//
//   warmup.addKey("logoBumping");      // as Paths::returnGraphic("logoBumping") would load it
//   ... each frame: warmup.step(); ...

#include <cstddef>
#include <string>
#include <vector>

class GraphicWarmup {
public:
    // The image returnGraphic(key) loads.
    void addKey(const std::string& key);
    // An image by identifier (getPath's).
    void addId(const std::string& id);

    // Readies pictures whose decoding is done, at least one and then as many as fit in
    // `budgetSeconds` of this frame. True once none is left. On a virtual clock (headless)
    // frames cost no time, so waiting for them gains nothing: every picture is readied at
    // once, decoded on the spot where it still has to be.
    bool step(double budgetSeconds = 0.008);

    // Headless: the frame loop runs on a clock of its own, not the wall clock.
    static bool onVirtualClock();

    std::size_t remaining() const { return waiting_.size(); }
    std::size_t total() const { return total_; }

private:
    // Pictures asked of the workers and not readied yet, at most.
    static constexpr int kAhead = 2;
    struct Entry {
        std::string id;
        bool requested = false;
    };
    void requestAhead();

    std::vector<Entry> waiting_;
    std::size_t total_ = 0;
};
