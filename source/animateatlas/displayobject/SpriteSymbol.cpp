/*
 * Turns a symbol's timeline record into display objects, one frame at a time. Construction reads
 * the layer count, length and labels, makes the layer containers and fills the frame maps. After
 * that setCurrentFrame leads to update, which goes through updateLayer to configure the child
 * symbols, and their own setCurrentFrame carries the rebuild down the tree. Children come from the
 * library's pools and go back there when a frame no longer needs them. Objects share the scratch
 * matrix, the frame maps and a per-thread list of the symbols being rebuilt.
 */
#include "animateatlas/displayobject/SpriteSymbol.h"

#include "animateatlas/AtlasLimits.h"
#include "animateatlas/displayobject/AtlasRecord.h"
#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

#include <Log.h>
#include <openfl/errors/Error.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>

namespace animateatlas::displayobject {

using openfl::display::Bitmap;
using openfl::display::BitmapData;
using openfl::display::DisplayObjectContainer;
using openfl::display::FrameLabel;
using openfl::display::Sprite;

// Scratch value shared by all symbols: reset and setTransformationMatrix fill it before they read
// it, so it carries nothing from one call to the next.
openfl::geom::Matrix SpriteSymbol::sMatrix;

namespace {

// Symbols being rebuilt, outermost first. A symbol that shows itself, directly or through
// others, would rebuild without end; such a nested copy is left empty instead.
thread_local std::vector<const std::string*> updating;

// Frame sums are made in 64 bits and brought back here, so a huge index or duration ends at the
// int limit instead of overflowing.
int clampToInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// A number from a file as a log line shows it ("20000", "1e+300").
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A piece's place in the sprite map and its size, checked before they become ints and a bitmap.
bool pieceAllowed(const openfl::geom::Rectangle& rect) {
    // Negative sides count as 0 for the size check.
    return limits::coordinateAllowed(rect.x) && limits::coordinateAllowed(rect.y) &&
           limits::bitmapSizeAllowed(std::max(rect.width, 0.0), std::max(rect.height, 0.0));
}

}  // namespace

// The order matters: the layer count comes first because the length, the labels and the layers all
// loop over it, and the name must be known before the log line uses it.
SpriteSymbol::SpriteSymbol(Dynamic data, SpriteAnimationLibrary* library,
                           std::shared_ptr<BitmapData> texture)
    : smoothing(true), _data(std::move(data)), _library(library), _zeroPoint(0, 0) {
    _composedFrame = -1;
    _numLayers = int(_data["TIMELINE"]["LAYERS"].size());
    _symbolName = recordString(_data["SYMBOL_name"]);
    _numFrames = getNumFrames();
    // The uncut length is compared, since _numFrames already has the limit applied. firstReport
    // keys the message by symbol name, so further objects of the same symbol don't repeat it.
    if (timelineLength() > limits::kMaxTimelineFrames && _library &&
        _library->firstReport("length:" + _symbolName))
        TRACE("Texture atlas symbol \"" + _symbolName + "\" runs past " +
              std::to_string(limits::kMaxTimelineFrames) + " frames; cut there");
    _frameLabels = _getFrameLabels();
    _type = "graphic";
    _loopMode = "loop";
    _texture = std::move(texture);
    createLayers();
    buildFrameMaps();
}

void SpriteSymbol::buildFrameMaps() {
    for (int l = 0; l < _numLayers; ++l) {
        Dynamic layer = getLayerData(l);
        if (!layer.isObject())
            continue;
        // The layer records are shared between the objects of a symbol and get their maps in one
        // pass, so finding one map means an earlier object has done the work.
        if (layer.has("FrameMap"))
            return;
        // Paint each key frame's range over the earlier ones: start -> (end, record).
        std::map<int, std::pair<int, Dynamic>> spans;
        for (const Dynamic& frame : layer["Frames"].items()) {
            const std::int64_t duration = recordInt(frame["duration"]);
            if (duration <= 0)
                continue;
            const int start = recordInt(frame["index"]);
            const int end = clampToInt(std::int64_t(start) + duration);
            // Also drops a key frame whose end was clamped down to its start, such as one starting
            // at INT_MAX.
            if (end <= start)
                continue;
            // Spans in the map never overlap, so just the one before start can reach into the new
            // range. With A on 0-10 and B on 3-7, A is cut to 0-3, its tail returns as 7-10, and B
            // then takes 3-7.
            auto it = spans.lower_bound(start);
            if (it != spans.begin()) {
                auto before = std::prev(it);
                if (before->second.first > start) {
                    const int beforeEnd = before->second.first;
                    before->second.first = start;
                    if (beforeEnd > end)
                        spans[end] = {beforeEnd, before->second.second};
                }
            }
            // Spans that start inside the new range are erased; one that runs past its end first
            // leaves its remainder there. That remainder starts at end, so the loop stops at it.
            while (it != spans.end() && it->first < end) {
                if (it->second.first > end)
                    spans[end] = it->second;
                it = spans.erase(it);
            }
            spans[start] = {end, frame};
        }
        Dynamic map = Dynamic::array();
        for (const auto& [start, span] : spans)
            map.push(Dynamic::array({start, span.first, span.second}));
        layer.set("FrameMap", map);
    }
}

// With 10 frames, -3 becomes 7 and 7 is returned. In a looping symbol 12 shows frame 2 but returns
// 12, while "playonce" holds it at frame 9. The divisions rely on _numFrames being at least 1.
int SpriteSymbol::setCurrentFrame(int value) {
    if (value < 0) {
        value %= _numFrames;
        if (value < 0)
            value += _numFrames;
    }
    const int frame =
        _loopMode == "playonce" ? std::clamp(value, 0, _numFrames - 1) : value % _numFrames;
    _currentFrame = frame;
    // Setting the frame already built costs nothing. If update throws, _composedFrame keeps its
    // old value, so setting the same frame again retries the build.
    if (_currentFrame != _composedFrame)
        update();
    return value;
}

// Relies on the labels being sorted by frame. With labels at 0, 10 and 20, frame 15 gives the one
// at 10.
std::optional<std::string> SpriteSymbol::currentLabel() const {
    if (_frameLabels.empty())
        return std::nullopt;
    const std::string* label = &_frameLabels[0].name;
    for (std::size_t i = 1; i < _frameLabels.size(); ++i) {
        if (_frameLabels[i].frame > _currentFrame)
            break;
        label = &_frameLabels[i].name;
    }
    return *label;
}

void SpriteSymbol::update() {
    // Names are compared, not objects, because a nested copy of a symbol is a different object
    // with the same name.
    for (const std::string* name : updating) {
        if (*name == _symbolName) {
            if (_library && _library->firstReport("cycle:" + _symbolName))
                TRACE("Texture atlas symbol \"" + _symbolName + "\" contains itself; not drawn");
            // Marks the frame as built, so this copy isn't tried again until its frame changes or
            // it is reset.
            _composedFrame = _currentFrame;
            return;
        }
    }
    updating.push_back(&_symbolName);
    try {
        for (int l = 0; l < _numLayers; ++l)
            updateLayer(l);
    } catch (...) {
        // The name must come off the list on failure too, or later rebuilds of this symbol on the
        // thread would be taken for a cycle.
        updating.pop_back();
        throw;
    }
    updating.pop_back();
    _composedFrame = _currentFrame;
}

// Matches children to the key frame's elements by position: child i shows element i, so the
// element order is also the drawing order. When no key frame covers the current frame, the element
// count is 0 and the layer is emptied.
void SpriteSymbol::updateLayer(int layerIndex) {
    DisplayObjectContainer* layer = getLayer(layerIndex);
    if (!layer || !_library)
        return;
    const Dynamic frameData = getFrameData(layerIndex, _currentFrame);
    const Dynamic elements = frameData["elements"];
    const int n = elements.isArray() ? int(elements.size()) : 0;

    for (int i = 0; i < n; ++i) {
        const Dynamic instance = elements[i]["SYMBOL_Instance"];
        if (!instance.isObject())
            continue;
        std::string wanted = recordString(instance["SYMBOL_name"]);
        // A name the library doesn't know falls back to the bitmap symbol, which can still show
        // the piece that setBitmap gives it.
        if (!_library->hasSymbol(wanted))
            wanted = SpriteAnimationLibrary::BITMAP_SYMBOL_NAME;

        auto old = std::dynamic_pointer_cast<SpriteSymbol>(layer->getChildAt(i));
        std::shared_ptr<SpriteSymbol> symbol;
        // Reusing a child of the same symbol keeps its subtree and pixels, so a tween that merely
        // moves an instance needs no new objects.
        if (old && old->_symbolName == wanted) {
            symbol = old;
        } else {
            if (old) {
                // The old child leaves the layer before it is pooled, so the pool doesn't hand out
                // an object that is still on display here.
                layer->removeChild(old.get());
                _library->putSymbol(old);
            }
            symbol = _library->getSymbol(wanted);
            layer->addChildAt(symbol, i);
        }

        // All of the instance's properties are applied before the frame is chosen, because the
        // choice below and the child's setCurrentFrame both depend on its type and loop mode.
        symbol->setTransformationMatrix(instance["Matrix3D"]);
        symbol->setBitmap(instance["bitmap"]);
        symbol->setFilterData(instance["filters"]);
        symbol->setColor(instance["color"]);
        symbol->setLoop(instance["loop"]);
        symbol->setType(instance["symbolType"]);

        if (symbol->_type == "graphic") {
            const std::int64_t firstFrame = recordInt(instance["firstFrame"]);
            // How far the parent is into this key frame. At parent frame 12, in a key frame
            // starting at 10, the age is 2; a looping child of 6 frames with firstFrame 5 then
            // shows (5 + 2) % 6 = 1.
            const std::int64_t age = std::int64_t(_currentFrame) - recordInt(frameData["index"]);
            if (symbol->_loopMode == "singleframe") {
                symbol->setCurrentFrame(int(firstFrame));
            } else if (symbol->_loopMode == "loop") {
                symbol->setCurrentFrame(int((firstFrame + age) % symbol->numFrames()));
            } else {
                // The sum goes on unwrapped, so that "playonce" can stop at the child's last
                // frame.
                symbol->setCurrentFrame(clampToInt(firstFrame + age));
            }
        }
    }

    // Children beyond the element count belong to an earlier frame. Removing at index n moves the
    // next one into its place, so the index stays fixed.
    while (layer->numChildren() > n) {
        auto removed = layer->getChildAt(n);
        layer->removeChild(removed.get());
        if (auto symbol = std::dynamic_pointer_cast<SpriteSymbol>(removed))
            _library->putSymbol(symbol);
    }
}

// The composed frame goes back to -1, which no wrapped frame can equal, so the next
// setCurrentFrame rebuilds even for frame 0. Tint, loop mode and type are left alone here;
// updateLayer passes them in when it places the symbol.
void SpriteSymbol::reset() {
    sMatrix.identity();
    setTransformMatrix(sMatrix);
    alpha = 1;
    _currentFrame = 0;
    _composedFrame = -1;
}

void SpriteSymbol::createLayers() {
    if (_layers)
        throw openfl::errors::Error("You must not call this twice");
    _layers.emplace();
    // With fewer than two layers the symbol serves as its own layer and needs no container.
    if (_numLayers < 2) {
        _layers->push_back(this);
        return;
    }
    for (int l = 0; l < _numLayers; ++l) {
        auto container = std::make_shared<Sprite>();
        container->name = recordString(getLayerData(l)["Layer_name"]);
        addChild(container);
        // The raw pointer stays valid as long as the container remains a child of this symbol.
        _layers->push_back(container.get());
    }
}

DisplayObjectContainer* SpriteSymbol::getLayer(int layerIndex) const {
    if (!_layers || layerIndex < 0 || layerIndex >= int(_layers->size()))
        return nullptr;
    return (*_layers)[std::size_t(layerIndex)];
}

Dynamic SpriteSymbol::getLayerData(int layerIndex) const {
    return _data["TIMELINE"]["LAYERS"][layerIndex];
}

// On spans 0-3 and 3-7, frame 3 finds the second, as ends are exclusive. A frame before the first
// span, in a gap or past the last end gives null.
Dynamic SpriteSymbol::getFrameData(int layerIndex, int frame) const {
    const Dynamic map = getLayerData(layerIndex)["FrameMap"];
    const auto& spans = map.items();
    // The last span starting at or before the frame.
    auto it = std::upper_bound(spans.begin(), spans.end(), frame,
                               [](int f, const Dynamic& span) { return f < span[0].asInt(); });
    if (it == spans.begin())
        return Dynamic();
    const Dynamic& span = *std::prev(it);
    return frame < span[1].asInt() ? span[2] : Dynamic();
}

int SpriteSymbol::getNumFrames() const {
    const std::int64_t length = timelineLength();
    // An empty timeline still counts as one frame, because callers divide by this number.
    return length <= 0 ? 1 : int(std::min<std::int64_t>(length, limits::kMaxTimelineFrames));
}

std::int64_t SpriteSymbol::timelineLength() const {
    std::int64_t longest = 0;
    for (int l = 0; l < _numLayers; ++l) {
        const Dynamic frames = getLayerData(l)["Frames"];
        if (frames.size() == 0 || !frames.isArray())
            continue;
        // Starts from the first key frame's index, so an index of 4 with durations 5 and 6 gives
        // 15. The 64-bit sum leaves room for many large durations.
        std::int64_t length = recordInt(frames[0]["index"]);
        for (const Dynamic& frame : frames.items())
            length += recordInt(frame["duration"]);
        longest = std::max(longest, length);
    }
    return longest;
}

std::vector<FrameLabel> SpriteSymbol::_getFrameLabels() const {
    std::vector<FrameLabel> labels;
    for (int l = 0; l < _numLayers; ++l) {
        for (const Dynamic& frame : getLayerData(l)["Frames"].items()) {
            if (frame.has("name"))
                labels.push_back({recordString(frame["name"]), recordInt(frame["index"])});
        }
    }
    // Labels on the same frame keep the order of their layers.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return sortLabels(a, b) < 0; });
    return labels;
}

// Compares the frame alone; names play no part, and equal frames give 0.
int SpriteSymbol::sortLabels(const FrameLabel& a, const FrameLabel& b) {
    return a.frame < b.frame ? -1 : a.frame > b.frame ? 1 : 0;
}

// The list is sorted, so a name used twice gives its earliest frame.
int SpriteSymbol::getFrame(const std::string& label) const {
    for (const auto& l : _frameLabels) {
        if (l.name == label)
            return l.frame;
    }
    return -1;
}

std::vector<std::string> SpriteSymbol::getFrameLabels() const {
    std::vector<std::string> names;
    names.reserve(_frameLabels.size());
    for (const auto& l : _frameLabels)
        names.push_back(l.name);
    return names;
}

void SpriteSymbol::setBitmap(const Dynamic& bitmap) {
    // Takes the piece off the display but keeps the Bitmap, so a later call can show it again
    // without making a new one.
    auto detach = [&] {
        if (_bitmap && _bitmap->parent)
            _bitmap->parent->removeChild(_bitmap.get());
    };
    if (bitmap.isNull()) {
        detach();
        return;
    }
    const std::string name = recordString(bitmap["name"]);
    const Dynamic sprite = _library ? _library->getSpriteData(name) : Dynamic();
    if (!sprite.isObject()) {
        // A piece the sprite map does not have: nothing to show.
        if (_library && _library->firstReport("sprite:" + name))
            TRACE("Texture atlas piece \"" + name + "\" is not in spritemap.json");
        detach();
        return;
    }
    const openfl::geom::Rectangle rect(recordFloat(sprite["x"]), recordFloat(sprite["y"]),
                                       recordFloat(sprite["w"]), recordFloat(sprite["h"]));
    if (!pieceAllowed(rect)) {
        if (_library && _library->firstReport("size:" + name))
            TRACE("Texture atlas piece \"" + name + "\" at " + number(rect.x) + ", " +
                  number(rect.y) + " sized " + number(rect.width) + " x " + number(rect.height) +
                  " is beyond the bitmap limits (" + std::to_string(limits::kMaxBitmapSide) +
                  " pixels a side, " + std::to_string(limits::kMaxBitmapPixels) +
                  " pixels); not drawn");
        detach();
        return;
    }
    if (!_bitmap) {
        // Starts as a single transparent pixel; the real pixels are filled in below once the
        // rectangle is compared.
        _bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(1, 1, true, 0),
                                           openfl::display::PixelSnapping::AUTO, smoothing);
        addChild(_bitmap);
    } else if (_bitmap->parent != this) {
        addChildAt(_bitmap, 0);
    }

    // The texture is fixed for the object's life, so the same rectangle means the same pixels, and
    // the copy is skipped. Without a texture the new bitmap stays transparent.
    if (rect.x != _tempRect.x || rect.y != _tempRect.y || rect.width != _tempRect.width ||
        rect.height != _tempRect.height) {
        auto pixels =
            std::make_shared<BitmapData>(recordInt(sprite["w"]), recordInt(sprite["h"]), true, 0);
        _tempRect = rect;
        if (_texture)
            pixels->copyPixels(*_texture, rect, _zeroPoint);
        _bitmap->bitmapData = pixels;
        _bitmap->smoothing = smoothing;
    }

    const Dynamic position = bitmap["Position"];
    const double px = recordFloat(position["x"]), py = recordFloat(position["y"]);
    // A rotated piece is turned back about its top left corner, which moves it up by its stored
    // width, so that width is added to y. Stored as 40 x 10 with position (5, 6), it is set at y
    // 46 and covers x 5-15, y 6-46.
    if (sprite["rotated"].asBool()) {
        _bitmap->setRotation(-90);
        _bitmap->x = px;
        _bitmap->y = py + recordFloat(sprite["w"]);
    } else {
        _bitmap->setRotation(0);
        _bitmap->x = px;
        _bitmap->y = py;
    }

    // A Bitmap just made was added on top; it must lie under the layer containers and children.
    if (getChildIndex(_bitmap.get()) != 0) {
        removeChild(_bitmap.get());
        addChildAt(_bitmap, 0);
    }
}

// A record that is no object gives the neutral transform, which also clears the tint a reused
// symbol had from its last instance. Missing offsets count as 0 and missing multipliers as 1.
void SpriteSymbol::setColor(const Dynamic& color) {
    openfl::geom::ColorTransform transform;
    if (color.isObject()) {
        transform.redOffset = recordFloat(color["redOffset"], 0);
        transform.greenOffset = recordFloat(color["greenOffset"], 0);
        transform.blueOffset = recordFloat(color["blueOffset"], 0);
        transform.alphaOffset = recordFloat(color["AlphaOffset"], 0);
        transform.redMultiplier = recordFloat(color["RedMultiplier"], 1);
        transform.greenMultiplier = recordFloat(color["greenMultiplier"], 1);
        transform.blueMultiplier = recordFloat(color["blueMultiplier"], 1);
        transform.alphaMultiplier = recordFloat(color["alphaMultiplier"], 1);
    }
    setColorTransform(transform);
}

void SpriteSymbol::setFilterData(const Dynamic& filters) {
    // Filters are kept in the files but not shown.
    (void)filters;
}

void SpriteSymbol::setTransformationMatrix(const Dynamic& matrix3D) {
    // A missing value keeps the identity's, so an instance without a matrix stays in place.
    auto value = [&](const char* key, double identity) {
        return recordFloat(matrix3D[key], identity);
    };
    sMatrix = openfl::geom::Matrix(value("m00", 1), value("m01", 0), value("m10", 0),
                                   value("m11", 1), value("m30", 0), value("m31", 0));
    // Leaves the display object untouched when the matrix is the same as before.
    if (transformMatrix() != sMatrix)
        setTransformMatrix(sMatrix);
}

// A missing mode means "loop", so a reused symbol doesn't keep the mode of its last placement.
void SpriteSymbol::setLoop(const Dynamic& loop) {
    _loopMode = loop.isNull() ? "loop" : recordString(loop);
}

// Unlike the loop mode, a missing type leaves the current one in place.
void SpriteSymbol::setType(const Dynamic& type) {
    if (!type.isNull())
        _type = recordString(type);
}

}  // namespace animateatlas::displayobject
