/*
 * Turns atlas descriptions into frame collections and lets the sprites of one sheet share them.
 * Each fromSparrow and fromSpriteSheetPacker overload reduces its first argument to a graphic and
 * ends in shared(), which looks for a living collection, fetches the text if there is none, runs
 * the parser of that format and records the result in the sharedFrames() table. The parsers use
 * neither assets nor that table, so calling one directly makes a new collection. Frames with
 * unusable numbers are logged and skipped, while the rest of the sheet still loads.
 */
#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <CheckedInt.h>
#include <Log.h>
#include <openfl/utils/Assets.h>

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace flixel::graphics::frames {

namespace {

// Collections already made, by graphic, so every sprite of a sheet shares one. A collection
// is found again by the identifier of its description (without reading it again) or by the
// text itself. Entries whose graphic or collection has gone are dropped as new ones come in.
struct SharedEntry {
    std::weak_ptr<FlxGraphic> graphic;
    FlxFrameCollectionType type;
    std::string key;  // "id:<identifier>" or "text:<hash>:<size>"
    // Weak, because a collection holds its graphic through `parent`: a strong pointer here would
    // keep both alive for good.
    std::weak_ptr<FlxAtlasFrames> frames;
};
// A multimap, since one graphic can have several entries, for instance an "id:" and a "text:" key
// for the same collection. The raw pointer only serves the look-up and is not dereferenced.
std::unordered_multimap<const FlxGraphic*, SharedEntry>& sharedFrames() {
    static std::unordered_multimap<const FlxGraphic*, SharedEntry> table;
    return table;
}

std::shared_ptr<FlxAtlasFrames> findShared(const std::shared_ptr<FlxGraphic>& graphic,
                                           FlxFrameCollectionType type, const std::string& key) {
    auto range = sharedFrames().equal_range(graphic.get());
    for (auto it = range.first; it != range.second; ++it) {
        const SharedEntry& e = it->second;
        // A new graphic can get the address of a freed one. Comparing the locked weak pointer
        // rejects such a stale entry, whose lock() gives null.
        if (e.type != type || e.key != key || e.graphic.lock() != graphic)
            continue;
        // Frames that have gone count as not found, so shared() parses again; the dead entry goes
        // at the next rememberShared.
        if (auto frames = e.frames.lock())
            return frames;
    }
    return nullptr;
}

// Call this only after findShared has failed for the same key: the multimap would take a second
// equal entry without complaint.
void rememberShared(const std::shared_ptr<FlxGraphic>& graphic, FlxFrameCollectionType type,
                    const std::string& key, const std::shared_ptr<FlxAtlasFrames>& frames) {
    auto& table = sharedFrames();
    for (auto it = table.begin(); it != table.end();) {
        if (it->second.graphic.expired() || it->second.frames.expired()) {
            // erase() returns the next iterator; the erased one can no longer be advanced.
            it = table.erase(it);
        } else {
            ++it;
        }
    }
    table.emplace(graphic.get(), SharedEntry{graphic, type, key, frames});
}

// A line break also marks text, so several lines without the marker go to the parser instead of
// the asset look-up. "assets/images/alphabet.xml" has neither a '<' nor a line break and is taken
// as an identifier.
bool looksLikeText(const std::string& description, char marker) {
    return description.find(marker) != std::string::npos ||
           description.find('\n') != std::string::npos;
}

// The text of a description: the asset of that identifier, or the text itself when it looks
// like one (`marker` is a character every such text holds and no identifier does).
std::optional<std::string> descriptionText(const std::string& description, char marker,
                                           const char* kind) {
    // Tested first, because an empty string has no marker and would otherwise be looked up as an
    // identifier.
    if (description.empty()) {
        TRACE(std::string("FlxAtlasFrames: no ") + kind + " description given");
        return std::nullopt;
    }
    if (!looksLikeText(description, marker)) {
        if (auto text = openfl::utils::Assets::getText(description))
            return text;
        TRACE(std::string("FlxAtlasFrames: no ") + kind + " description " + description);
        return std::nullopt;
    }
    return description;
}

// Keeps the default non-unique, cached look-up: findShared compares graphics by address, so a new
// graphic for each call would never find frames already made.
std::shared_ptr<FlxGraphic> graphicOf(const std::string& id) {
    if (id.empty()) {
        TRACE("FlxAtlasFrames: no graphic given");
        return nullptr;
    }
    return FlxGraphic::fromAssetKey(id);
}

// The fallback stands in for a missing attribute only; pugixml reads a value that is not a number
// as 0.
double number(const pugi::xml_node& node, const char* name, double fallback = 0) {
    const pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_double(fallback) : fallback;
}

// Positions and sizes far beyond any picture the game takes (16384 pixels a side): a frame
// holding one is refused, so no sprite turns it into whole pixels out of range.
constexpr int maxFrameNumber = 1 << 20;

// The limit is 1 << 20 = 1048576 in both directions, so a width of 2000000 refuses the frame.
// Negative numbers have to pass, since a positive frameX gives a negative offset.
bool usableFrameNumbers(std::initializer_list<double> numbers) {
    for (double v : numbers)
        if (!toIntInRange(v, -maxFrameNumber, maxFrameNumber))
            return false;
    return true;
}

void reportUnusableFrame(const std::string& name, const FlxGraphic& graphic, const char* kind) {
    TRACE(std::string("FlxAtlasFrames: the frame \"") + name + "\" of the " + kind +
          " description of " + graphic.key + " has a position or size no picture has; skipped");
}

using Parser = std::shared_ptr<FlxAtlasFrames> (*)(std::shared_ptr<FlxGraphic>, const std::string&);

// Looks up by identifier first, then by text, so a sheet first read by its identifier is also
// found when a later caller passes the same text directly.
std::shared_ptr<FlxAtlasFrames> shared(std::shared_ptr<FlxGraphic> graphic,
                                       const std::string& description, FlxFrameCollectionType type,
                                       char marker, const char* kind, Parser parse) {
    if (!graphic) {
        // The description may be a whole XML document, so the log line shows 80 characters at
        // most.
        TRACE(std::string("FlxAtlasFrames: no graphic for the ") + kind + " description " +
              (description.size() > 80 ? description.substr(0, 80) + "..." : description));
        return nullptr;
    }
    const bool byId = !description.empty() && !looksLikeText(description, marker);
    const std::string idKey = byId ? "id:" + description : "";
    if (byId) {
        // A hit here returns without reading the asset, so a changed text goes unnoticed while the
        // old frames are still held.
        if (auto known = findShared(graphic, type, idKey))
            return known;
    }
    const auto text = descriptionText(description, marker, kind);
    if (!text)
        return nullptr;
    // Hash and length stand in for the text, which spares the table a copy of each description.
    const std::string textKey = "text:" + std::to_string(std::hash<std::string>{}(*text)) + ":" +
                                std::to_string(text->size());
    auto frames = findShared(graphic, type, textKey);
    if (!frames) {
        frames = parse(graphic, *text);
        // A failed parse is not remembered; the next call tries again.
        if (!frames)
            return nullptr;
        rememberShared(graphic, type, textKey, frames);
    }
    // Reached only when the identifier was not found above. It is recorded even if the text
    // matched an existing collection, so the next call can skip reading the asset.
    if (byId)
        rememberShared(graphic, type, idKey, frames);
    return frames;
}

}  // namespace

// Broken XML or a missing root gives nullptr, but a TextureAtlas without any SubTexture gives an
// empty collection.
std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::parseSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                             const std::string& xmlText) {
    if (!graphic)
        return nullptr;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        TRACE("FlxAtlasFrames: the sparrow description of " + graphic->key + " is not valid XML (" +
              parsed.description() + " at byte " + std::to_string(parsed.offset) + ")");
        return nullptr;
    }
    const pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        TRACE("FlxAtlasFrames: the sparrow description of " + graphic->key +
              " has no TextureAtlas element");
        return nullptr;
    }
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic, FlxFrameCollectionType::SPARROW);
    for (pugi::xml_node sub = root.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
        const math::FlxRect region(number(sub, "x"), number(sub, "y"), number(sub, "width"),
                                   number(sub, "height"));
        // A missing attribute reads as "", so strcmp always gets a string. Only the exact word
        // "true" counts.
        const bool rotated = std::strcmp(sub.attribute("rotated").as_string(), "true") == 0;
        // A rotated region stored as 30 x 50 is shown as 50 x 30. The region itself is passed on
        // as stored, and FlxFrame swaps its sides when asked.
        const double shownW = rotated ? region.height : region.width;
        const double shownH = rotated ? region.width : region.height;
        // Without frameX and frameY, any frameWidth and frameHeight are ignored and the frame is
        // as large as its shown region.
        const bool trimmed = bool(sub.attribute("frameX")) || bool(sub.attribute("frameY"));
        math::FlxPoint offset(0, 0);
        math::FlxPoint sourceSize(shownW, shownH);
        if (trimmed) {
            // A 40 x 60 region with frameX="-5", frameY="-10", frameWidth="50" and
            // frameHeight="80" gets offset (5, 10) and source size 50 x 80. A frame size that is
            // missing or not positive leaves the shown size.
            offset.set(-number(sub, "frameX"), -number(sub, "frameY"));
            const double fw = number(sub, "frameWidth"), fh = number(sub, "frameHeight");
            if (fw > 0)
                sourceSize.x = fw;
            if (fh > 0)
                sourceSize.y = fh;
        }
        const std::string name = sub.attribute("name").as_string();
        if (!usableFrameNumbers({region.x, region.y, region.width, region.height, offset.x,
                                 offset.y, sourceSize.x, sourceSize.y})) {
            reportUnusableFrame(name, *graphic, "sparrow");
            continue;
        }
        atlas->addFrame(name, region, offset, sourceSize, rotated);
    }
    return atlas;
}

// Returns nullptr only for a null graphic; a line that cannot be read is logged and skipped, so
// the result may be empty.
std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::parsePacker(std::shared_ptr<FlxGraphic> graphic,
                                                            const std::string& text) {
    if (!graphic)
        return nullptr;
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic, FlxFrameCollectionType::PACKER);
    size_t start = 0;
    int lineNumber = 0;
    // On the last line `end` is the text size and `start` goes one past it, which ends the loop.
    // After a final line break one empty line is still read, and skipped as blank.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Removes what a Windows line ending leaves after the split at '\n'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            TRACE("FlxAtlasFrames: packer line " + std::to_string(lineNumber) + " of " +
                  graphic->key + " has no '=': " + line);
            continue;
        }
        // The name is trimmed at both ends, tail first, so " run_0 = 0 0 64 64" gives "run_0". A
        // name of blanks only becomes empty.
        std::string name = line.substr(0, eq);
        const size_t last = name.find_last_not_of(" \t");
        name = last == std::string::npos ? "" : name.substr(0, last + 1);
        const size_t first = name.find_first_not_of(" \t");
        name = first == std::string::npos ? "" : name.substr(first);
        double v[4] = {0, 0, 0, 0};
        const char* p = line.data() + eq + 1;
        const char* stop = line.data() + line.size();
        int count = 0;
        while (count < 4 && p < stop) {
            // std::from_chars does not skip leading blanks, so they are passed over here. If only
            // blanks remain, it fails on the empty range and the count stays short.
            while (p < stop && (*p == ' ' || *p == '\t'))
                ++p;
            const auto [next, ec] = std::from_chars(p, stop, v[count]);
            if (ec != std::errc())
                break;
            p = next;
            ++count;
        }
        // "run_0 = 0 0 64" stops at three numbers and is skipped. Anything after a fourth number
        // is ignored.
        if (count < 4) {
            TRACE("FlxAtlasFrames: packer line " + std::to_string(lineNumber) + " of " +
                  graphic->key + " needs four numbers: " + line);
            continue;
        }
        if (!usableFrameNumbers({v[0], v[1], v[2], v[3]})) {
            reportUnusableFrame(name, *graphic, "packer");
            continue;
        }
        atlas->addSimpleFrame(name, math::FlxRect(v[0], v[1], v[2], v[3]));
    }
    return atlas;
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                            const std::string& description) {
    return shared(std::move(graphic), description, FlxFrameCollectionType::SPARROW, '<', "sparrow",
                  &FlxAtlasFrames::parseSparrow);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(
    std::shared_ptr<openfl::display::BitmapData> bitmap, const std::string& description) {
    // A null bitmap is passed on as a null graphic, so shared() logs it and returns nullptr.
    return fromSparrow(bitmap ? FlxGraphic::fromBitmapData(std::move(bitmap)) : nullptr,
                       description);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(const std::string& graphicId,
                                                            const std::string& description) {
    // An empty graphicId is logged twice, by graphicOf and then by shared().
    return fromSparrow(graphicOf(graphicId), description);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(
    std::shared_ptr<FlxGraphic> graphic, const std::string& description) {
    // Each valid packer line has an '=', so that is the marker telling text from an identifier.
    return shared(std::move(graphic), description, FlxFrameCollectionType::PACKER, '=', "packer",
                  &FlxAtlasFrames::parsePacker);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(
    std::shared_ptr<openfl::display::BitmapData> bitmap, const std::string& description) {
    return fromSpriteSheetPacker(bitmap ? FlxGraphic::fromBitmapData(std::move(bitmap)) : nullptr,
                                 description);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(
    const std::string& graphicId, const std::string& description) {
    return fromSpriteSheetPacker(graphicOf(graphicId), description);
}

}  // namespace flixel::graphics::frames
