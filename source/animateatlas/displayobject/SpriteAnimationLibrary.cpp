/*
 * Turns the two parsed atlas documents into lookup tables and supplies the symbol objects a clip
 * plays. The constructor checks and prepares the symbols first, then indexes the sprite pieces by
 * name and keeps the image. createAnimation() takes a root symbol through getSymbol(), which
 * reuses a pooled object or builds one from the prepared record; putSymbol() resets an object and
 * pools it under its name. Records are prepared in place, so the caller's animation document
 * changes too.
 */
#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

#include "animateatlas/displayobject/AtlasRecord.h"
#include "animateatlas/displayobject/SpriteMovieClip.h"
#include "animateatlas/displayobject/SpriteSymbol.h"

#include <openfl/errors/ArgumentError.h>

#include <algorithm>

namespace animateatlas::displayobject {

namespace {

// A symbol record must carry a timeline with a layer list before it can be prepared.
void requireTimeline(const Dynamic& symbol, const std::string& where) {
    if (!symbol.isObject())
        throw AtlasFormatError(where + " is not a symbol record");
    if (!symbol["TIMELINE"].isObject() || !symbol["TIMELINE"]["LAYERS"].isArray())
        throw AtlasFormatError(where + " (\"" + recordString(symbol["SYMBOL_name"]) +
                               "\") has no TIMELINE with LAYERS");
}

Dynamic bitmapSymbolRecord() {
    // No layers: the piece to show comes from the "bitmap" field of the instance, not from this
    // record.
    return Dynamic::object({{"SYMBOL_name", SpriteAnimationLibrary::BITMAP_SYMBOL_NAME},
                            {"TIMELINE", Dynamic::object({{"LAYERS", Dynamic::array()}})}});
}

}  // namespace

const Dynamic& SpriteAnimationLibrary::STD_MATRIX3D_DATA() {
    static const Dynamic identity = [] {
        static const char* const keys[16] = {"m00", "m01", "m02", "m03", "m10", "m11",
                                             "m12", "m13", "m20", "m21", "m22", "m23",
                                             "m30", "m31", "m32", "m33"};
        Dynamic m = Dynamic::object();
        // Steps of 5 land on the diagonal: 0, 5, 10 and 15 are m00, m11, m22 and m33.
        for (int i = 0; i < 16; ++i)
            m.set(keys[i], i % 5 == 0 ? 1.0 : 0.0);
        return m;
    }();
    return identity;
}

SpriteAnimationLibrary::SpriteAnimationLibrary(const Dynamic& animationData,
                                               const Dynamic& atlasData,
                                               std::shared_ptr<openfl::display::BitmapData> texture)
    : smoothing(true) {
    parseAnimationData(animationData);
    parseAtlasData(atlasData);
    _texture = std::move(texture);
}

void SpriteAnimationLibrary::parseAnimationData(const Dynamic& data) {
    if (!data.isObject())
        throw AtlasFormatError("Animation.json is not a JSON object");
    const Dynamic animation = data["ANIMATION"];
    const Dynamic dictionary = data["SYMBOL_DICTIONARY"];
    requireTimeline(animation, "ANIMATION");
    if (!dictionary.isObject() || !dictionary["Symbols"].isArray())
        throw AtlasFormatError("Animation.json has no SYMBOL_DICTIONARY with Symbols");
    // Checked in full before anything is prepared or cleared, so a document that fails here leaves
    // the earlier tables and its own records as they were.
    for (const Dynamic& symbol : dictionary["Symbols"].items())
        requireTimeline(symbol, "a symbol of SYMBOL_DICTIONARY");

    const Dynamic metadata = data["metadata"];
    frameRate = 24;
    if (metadata.isObject() && metadata.has("framerate")) {
        const double rate = recordFloat(metadata["framerate"]);
        // Zero, a negative rate or a text value, which recordFloat reads as 0, keeps 24.
        if (rate > 0)
            frameRate = rate;
    }

    _symbolData.clear();
    for (const Dynamic& symbol : dictionary["Symbols"].items()) {
        Dynamic prepared = preprocessSymbolData(symbol);
        _symbolData[recordString(prepared["SYMBOL_name"])] = prepared;
    }
    Dynamic mainSymbol = preprocessSymbolData(animation);
    _defaultSymbolName = recordString(mainSymbol["SYMBOL_name"]);
    // Stored after the dictionary, so the main timeline wins over a symbol of the same name; the
    // bitmap symbol, stored last, wins over both.
    _symbolData[_defaultSymbolName] = mainSymbol;
    _symbolData[BITMAP_SYMBOL_NAME] = bitmapSymbolRecord();
}

void SpriteAnimationLibrary::parseAtlasData(const Dynamic& atlas) {
    _atlas.clear();
    const Dynamic sprites = atlas["ATLAS"]["SPRITES"];
    for (const Dynamic& entry : sprites.items()) {
        const Dynamic sprite = entry["SPRITE"];
        // An entry without a SPRITE object is passed over; for a repeated name the later piece
        // stays.
        if (sprite.isObject())
            _atlas[recordString(sprite["name"])] = sprite;
    }
}

Dynamic SpriteAnimationLibrary::preprocessSymbolData(const Dynamic& symbolData) {
    Dynamic timeline = symbolData["TIMELINE"];
    Dynamic layers = timeline["LAYERS"];
    if (!layers.isArray())
        return symbolData;
    // The flag is written into the record itself, so preparing it again leaves the order alone.
    // Layers [top, middle, bottom] become [bottom, middle, top].
    if (!(timeline["sortedForRender"].isBool() && timeline["sortedForRender"].asBool())) {
        timeline.set("sortedForRender", true);
        std::reverse(layers.mutableItems().begin(), layers.mutableItems().end());
    }
    for (const Dynamic& layer : layers.items()) {
        for (const Dynamic& frame : layer["Frames"].items()) {
            Dynamic elements = frame["elements"];
            for (std::size_t i = 0; i < elements.size() && elements.isArray(); ++i) {
                const Dynamic element = elements[i];
                if (!element.has("ATLAS_SPRITE_instance"))
                    continue;
                // The identity matrix and zero transformation point keep this wrapper from moving
                // the piece, whose own record travels under "bitmap".
                elements.set(
                    i, Dynamic::object(
                           {{"SYMBOL_Instance",
                             Dynamic::object({
                                 {"SYMBOL_name", BITMAP_SYMBOL_NAME},
                                 {"Instance_Name", "InstName"},
                                 {"bitmap", element["ATLAS_SPRITE_instance"]},
                                 {"symbolType", "graphic"},
                                 {"firstFrame", 0},
                                 {"loop", "loop"},
                                 {"transformationPoint", Dynamic::object({{"x", 0}, {"y", 0}})},
                                 {"Matrix3D", STD_MATRIX3D_DATA()},
                             })}}));
            }
        }
    }
    return symbolData;
}

std::shared_ptr<SpriteMovieClip> SpriteAnimationLibrary::createAnimation(
    bool noAntialiasing, const std::optional<std::string>& symbol) {
    // Set before getSymbol(), which copies it to a newly built object; one taken from a pool is
    // not given the new value.
    smoothing = !noAntialiasing;
    const std::string name = symbol ? *symbol : _defaultSymbolName;
    if (!hasSymbol(name))
        throw openfl::errors::ArgumentError("Symbol not found: " + name);
    // The symbols are given a plain pointer to the library, so the clip's shared one has to keep
    // it alive; lock() yields null unless a shared_ptr owns the library.
    return std::make_shared<SpriteMovieClip>(getSymbol(name), weak_from_this().lock());
}

Dynamic SpriteAnimationLibrary::getSymbolData(const std::string& name) const {
    auto it = _symbolData.find(name);
    return it == _symbolData.end() ? Dynamic() : it->second;
}

Dynamic SpriteAnimationLibrary::getSpriteData(const std::string& name) const {
    auto it = _atlas.find(name);
    return it == _atlas.end() ? Dynamic() : it->second;
}

std::shared_ptr<SpriteSymbol> SpriteAnimationLibrary::getSymbol(const std::string& name) {
    auto& pool = getSymbolPool(name);
    if (!pool.empty()) {
        auto symbol = pool.back();
        pool.pop_back();
        return symbol;
    }
    auto symbol = std::make_shared<SpriteSymbol>(getSymbolData(name), this, _texture);
    symbol->smoothing = smoothing;
    return symbol;
}

void SpriteAnimationLibrary::putSymbol(const std::shared_ptr<SpriteSymbol>& symbol) {
    if (!symbol)
        return;
    // The caller must hand an object back once: pooled twice, it would go out to two users.
    symbol->reset();
    getSymbolPool(symbol->symbolName()).push_back(symbol);
    symbol->setCurrentFrame(0);
}

std::vector<std::shared_ptr<SpriteSymbol>>& SpriteAnimationLibrary::getSymbolPool(
    const std::string& name) {
    // std::map keeps its elements in place, so the returned reference stays valid when pools for
    // other names are added.
    return _symbolPool[name];
}

}  // namespace animateatlas::displayobject
