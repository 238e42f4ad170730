#pragma once
// The display object of one texture-atlas symbol, showing one frame of its timeline: for that
// frame it finds the key frame of every layer and keeps one child symbol object per placed
// instance, placed by the instance's matrix, tinted by its colour and set to the frame its own
// timeline must show. A symbol with a bitmap piece shows it as a Bitmap under its children.
// Nothing here advances by time: a clip sets the frame.
//
// Each layer record gets a "FrameMap" on first use: the key frames as [first, end, record]
// triples (end exclusive, sorted, not overlapping; a later key frame wins on a frame two of
// them cover), shared by every object of the symbol.

#include <Dynamic.h>
#include <openfl/display/Bitmap.h>
#include <openfl/display/FrameLabel.h>
#include <openfl/display/Sprite.h>
#include <openfl/geom/Matrix.h>
#include <openfl/geom/Point.h>
#include <openfl/geom/Rectangle.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace animateatlas::displayobject {

class SpriteAnimationLibrary;

class SpriteSymbol : public openfl::display::Sprite {
public:
    // `library` owns the pools and must outlive this object.
    SpriteSymbol(Dynamic data, SpriteAnimationLibrary* library,
                 std::shared_ptr<openfl::display::BitmapData> texture);

    // Smoothing of the bitmap piece; set by the library right after creation.
    bool smoothing = true;

    int currentFrame() const { return _currentFrame; }
    // Wraps negative frames by the frame count, then clamps ("playonce") or wraps the frame,
    // rebuilding the layers when it differs from the one built last. Returns the frame after
    // the negative wrapping only.
    int setCurrentFrame(int value);
    // The last label at or before the current frame (the first label before it); none
    // without labels.
    std::optional<std::string> currentLabel() const;
    const std::string& type() const { return _type; }
    const std::string& loopMode() const { return _loopMode; }
    const std::string& symbolName() const { return _symbolName; }
    int numFrames() const { return _numFrames; }

    // Rebuilds every layer for the current frame, bottom layer first.
    void update();
    void updateLayer(int layerIndex);
    // Back to the pooled state: identity matrix, opacity 1, frame 0, nothing built.
    void reset();
    // Makes the layer containers; throws openfl::errors::Error on a second call.
    void createLayers();

    openfl::display::DisplayObjectContainer* getLayer(int layerIndex) const;
    Dynamic getLayerData(int layerIndex) const;
    // The key frame of a layer that covers a frame, or null.
    Dynamic getFrameData(int layerIndex, int frame) const;
    // The longest layer's length, at least 1 and at most limits::kMaxTimelineFrames (a longer
    // timeline is cut there, with a log line when the symbol is made).
    int getNumFrames() const;
    std::vector<openfl::display::FrameLabel> _getFrameLabels() const;
    static int sortLabels(const openfl::display::FrameLabel& a,
                          const openfl::display::FrameLabel& b);
    // Frame of the first label of that name, or -1.
    int getFrame(const std::string& label) const;
    std::vector<std::string> getFrameLabels() const;

    void setBitmap(const Dynamic& bitmap);
    void setColor(const Dynamic& color);
    void setFilterData(const Dynamic& filters);
    void setTransformationMatrix(const Dynamic& matrix3D);
    void setLoop(const Dynamic& loop);
    void setType(const Dynamic& type);

    // The bitmap piece, once one was shown.
    const std::shared_ptr<openfl::display::Bitmap>& bitmap() const { return _bitmap; }

private:
    void buildFrameMaps();
    // The longest layer's length as the file gives it: first key frame plus every duration.
    std::int64_t timelineLength() const;

    Dynamic _data;
    SpriteAnimationLibrary* _library;
    std::string _symbolName;
    std::string _type = "graphic";
    std::string _loopMode = "loop";
    int _currentFrame = 0;
    int _composedFrame = -1;
    std::shared_ptr<openfl::display::Bitmap> _bitmap;
    int _numFrames = 1;
    int _numLayers = 0;
    std::vector<openfl::display::FrameLabel> _frameLabels;
    std::optional<std::vector<openfl::display::DisplayObjectContainer*>> _layers;
    std::shared_ptr<openfl::display::BitmapData> _texture;
    openfl::geom::Rectangle _tempRect;
    openfl::geom::Point _zeroPoint;

    static openfl::geom::Matrix sMatrix;
};

}  // namespace animateatlas::displayobject
