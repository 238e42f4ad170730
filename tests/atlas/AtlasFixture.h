#pragma once
// Texture atlases made in code for the tests: the two documents as loosely typed records
// (stringified when they go to disk), a tiny PNG encoder for the sprite map, and a temporary
// asset folder to load whole atlas folders from.

#include "chart/AssetFixture.h"

#include "Paths.h"

#include <Dynamic.h>
#include <haxe/Json.h>

#include <png.h>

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

// PNG bytes of ARGB pixels (straight alpha).
inline std::string encodePng(int width, int height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

// A solid sprite map of one colour, for atlases whose pixels do not matter.
inline std::string solidPng(int width, int height, uint32_t argb = 0xFF808080) {
    return encodePng(width, height, std::vector<uint32_t>(std::size_t(width * height), argb));
}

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
