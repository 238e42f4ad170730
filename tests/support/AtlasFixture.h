#pragma once
// Texture atlases made in code for the tests: the two documents as loosely typed records
// (stringified when they go to disk), the PNG encoder for the sprite map, and a temporary
// asset folder to load whole atlas folders from.

#include "support/AssetFixture.h"
#include "support/FakeAssets.h"

#include "Paths.h"

#include <Dynamic.h>
#include <haxe/Json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace atlas_test {

// A "Matrix3D" record of an affine transform (a, b, c, d, tx, ty).
inline Dynamic matrix3D(double a = 1, double b = 0, double c = 0, double d = 1, double tx = 0,
                        double ty = 0) {
    Dynamic m = Dynamic::object();
    const double values[16] = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    static const char* const keys[16] = {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13",
                                         "m20", "m21", "m22", "m23", "m30", "m31", "m32", "m33"};
    for (int i = 0; i < 16; ++i)
        m.set(keys[i], values[i]);
    return m;
}

// A placed symbol; `extra` fields (loop, firstFrame, color, ...) are added as given.
inline Dynamic instance(const std::string& symbol, Dynamic matrix = matrix3D(),
                        std::initializer_list<Dynamic::Entry> extra = {}) {
    Dynamic record = Dynamic::object({{"SYMBOL_name", symbol}, {"Matrix3D", matrix}});
    for (const auto& [key, value] : extra)
        record.set(key, value);
    return Dynamic::object({{"SYMBOL_Instance", record}});
}

// A placed bitmap piece.
inline Dynamic piece(const std::string& name, double x = 0, double y = 0) {
    return Dynamic::object(
        {{"ATLAS_SPRITE_instance",
          Dynamic::object({{"name", name}, {"Position", Dynamic::object({{"x", x}, {"y", y}})}})}});
}

inline Dynamic keyFrame(int index, int duration, Dynamic elements = Dynamic::array(),
                        const std::string& label = "") {
    Dynamic frame = Dynamic::object({{"index", index}, {"duration", duration}});
    if (!label.empty())
        frame.set("name", label);
    frame.set("elements", elements);
    return frame;
}

inline Dynamic layer(const std::string& name, Dynamic frames) {
    return Dynamic::object({{"Layer_name", name}, {"Frames", frames}});
}

inline Dynamic symbol(const std::string& name, Dynamic layers) {
    return Dynamic::object(
        {{"SYMBOL_name", name}, {"TIMELINE", Dynamic::object({{"LAYERS", layers}})}});
}

inline Dynamic animation(Dynamic main, Dynamic symbols = Dynamic::array(),
                         Dynamic framerate = Dynamic()) {
    Dynamic doc = Dynamic::object(
        {{"ANIMATION", main}, {"SYMBOL_DICTIONARY", Dynamic::object({{"Symbols", symbols}})}});
    if (!framerate.isNull())
        doc.set("metadata", Dynamic::object({{"framerate", framerate}}));
    return doc;
}

struct SpriteRect {
    std::string name;
    int x, y, w, h;
    bool rotated = false;
};

inline Dynamic spritemap(const std::vector<SpriteRect>& sprites) {
    Dynamic list = Dynamic::array();
    for (const auto& s : sprites) {
        list.push(Dynamic::object({{"SPRITE", Dynamic::object({{"name", s.name},
                                                               {"x", s.x},
                                                               {"y", s.y},
                                                               {"w", s.w},
                                                               {"h", s.h},
                                                               {"rotated", s.rotated}})}}));
    }
    return Dynamic::object({{"ATLAS", Dynamic::object({{"SPRITES", list}})}});
}

// The PNG helpers of the shared fake-asset builder.
using testing_support::encodePng;
using testing_support::solidPng;

}  // namespace atlas_test

// A temporary asset folder holding atlas folders under "images/<key>/".
class AtlasFolderTest : public AssetFixture {
protected:
    // Writes the files of one atlas; an empty text leaves that file out.
    void addAtlas(const std::string& key, const std::string& animationJson,
                  const std::string& spritemapJson, const std::string& png) {
        const std::string folder = "images/" + key + "/";
        if (!animationJson.empty())
            addAsset("default", folder + "Animation.json", animationJson);
        if (!spritemapJson.empty())
            addAsset("default", folder + "spritemap.json", spritemapJson);
        if (!png.empty())
            addAsset("default", folder + "spritemap.png", png, lime::utils::AssetType::IMAGE);
    }

    void addAtlas(const std::string& key, const Dynamic& animationDoc, const Dynamic& spritemapDoc,
                  const std::string& png) {
        addAtlas(key, haxe::Json::stringify(animationDoc), haxe::Json::stringify(spritemapDoc),
                 png);
    }
};
