#pragma once
// One texture atlas in memory: the parsed "Animation.json" (symbols with their timelines) and
// "spritemap.json" (where each bitmap piece sits in the sprite-map image), the sprite-map
// itself, and pools of symbol display objects for reuse while a clip plays.
//
//   auto library = std::make_shared<SpriteAnimationLibrary>(animation, spritemap, bitmap);
//   auto clip = library->createAnimation(false);   // plays the main timeline
//
// Preparing a symbol record reverses its layers once (the file lists the top layer first) and
// turns every placed bitmap piece into an instance of the bitmap symbol "___atlas_sprite___",
// so the player only ever deals with symbol instances. The records are shared by every symbol
// object made from them.

#include <Dynamic.h>
#include <haxe/Exception.h>
#include <openfl/display/BitmapData.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace animateatlas::displayobject {

class SpriteMovieClip;
class SpriteSymbol;

/** An atlas document that lacks what loading needs ("ANIMATION", a symbol's layers, ...). */
class AtlasFormatError : public haxe::Exception {
public:
    using haxe::Exception::Exception;
};

class SpriteAnimationLibrary : public std::enable_shared_from_this<SpriteAnimationLibrary> {
public:
    // The symbol that shows one bitmap piece; every atlas has it.
    static inline const std::string BITMAP_SYMBOL_NAME = "___atlas_sprite___";
    // The 4 x 4 identity as a "Matrix3D" record, shared by every bitmap-piece instance.
    static const Dynamic& STD_MATRIX3D_DATA();

    // Parses both documents (throws AtlasFormatError when the animation lacks a required
    // part) and keeps the sprite-map. Make it with std::make_shared: clips keep it alive.
    SpriteAnimationLibrary(const Dynamic& animationData, const Dynamic& atlasData,
                           std::shared_ptr<openfl::display::BitmapData> texture);

    // Timeline frames per second: "metadata"."framerate" when above 0, else 24.
    double frameRate = 24;
    // Smoothing of the symbol objects created from now on.
    bool smoothing = true;

    void parseAnimationData(const Dynamic& data);
    void parseAtlasData(const Dynamic& atlas);
    // Prepares a symbol record in place (layers reversed once, pieces rewritten); returns it.
    Dynamic preprocessSymbolData(const Dynamic& symbolData);

    // A clip playing the named symbol (the main timeline when no name is given); smoothing
    // becomes !noAntialiasing first. Throws openfl::errors::ArgumentError "Symbol not found: "
    // + name for a symbol the atlas lacks.
    std::shared_ptr<SpriteMovieClip> createAnimation(
        bool noAntialiasing, const std::optional<std::string>& symbol = std::nullopt);

    bool hasSymbol(const std::string& name) const { return _symbolData.count(name) != 0; }
    // The prepared symbol record, or null.
    Dynamic getSymbolData(const std::string& name) const;
    // The "SPRITE" record of a piece, or null.
    Dynamic getSpriteData(const std::string& name) const;

    // A symbol object from its pool (the one returned last), or a new one.
    std::shared_ptr<SpriteSymbol> getSymbol(const std::string& name);
    // Resets the object, returns it to its pool and shows frame 0 on it.
    void putSymbol(const std::shared_ptr<SpriteSymbol>& symbol);
    // The pool of a symbol name, created empty on first request.
    std::vector<std::shared_ptr<SpriteSymbol>>& getSymbolPool(const std::string& name);

    const std::string& defaultSymbolName() const { return _defaultSymbolName; }
    const std::shared_ptr<openfl::display::BitmapData>& texture() const { return _texture; }

    // True the first time a missing piece or a broken symbol is reported, so each is logged
    // once per atlas.
    bool firstReport(const std::string& what) { return reported_.insert(what).second; }

private:
    std::map<std::string, Dynamic> _atlas;
    std::map<std::string, Dynamic> _symbolData;
    std::map<std::string, std::vector<std::shared_ptr<SpriteSymbol>>> _symbolPool;
    std::string _defaultSymbolName;
    std::shared_ptr<openfl::display::BitmapData> _texture;
    std::set<std::string> reported_;
};

}  // namespace animateatlas::displayobject
