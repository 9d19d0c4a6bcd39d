#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/raster/BlendMode.h"
#include "engine/raster/PixelOps.h"

typedef struct _cairo cairo_t;

namespace engine {

class DamageTracker;
class DisplayObject;

// Draws display trees with cairo. Objects that need a layer of their own (a colour transform,
// filters, a mask, a blend mode, or cacheAsBitmap) are drawn into an offscreen surface first;
// layers with filters or cacheAsBitmap are kept between frames while the object's drawing and
// its scale and turn stay the same, so a still picture with a glow costs one blit a frame. One
// kept as a bitmap that shows a single picture, upright or turned by quarters, keeps no layer:
// the picture's kept raster is blitted as the layer would have been.
class Renderer {
 public:
  Renderer() = default;

  // Draws root (with its own transform ignored: it stands at toDevice) and its descendants.
  void render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice);
  // A new frame's drawing begins: what render(root, cr, toDevice) does first.
  void beginFrame();
  // Draws the device area only (the caller has clipped cr to it), as part of the frame begun
  // last: subtrees that boxes places wholly outside it are skipped.
  void render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice, const DamageTracker& boxes,
              const Rectangle& area);
  // Whether, drawn so, something opaque straight on the frame hides all of the device area:
  // what lies beneath the tree there (a background painted first) would not show.
  bool hidesArea(const DisplayObject& root, const Matrix& toDevice, const DamageTracker& boxes, const Rectangle& area);
  // Draws obj with its descendants into an image surface through matrix (obj's own transform
  // ignored), as the classic BitmapData.draw does: through a colour transform and with a blend mode.
  void drawObject(const DisplayObject& obj, cairo_surface_t* target, const Matrix& matrix, const ColorTransform& ct,
                  BlendMode blend);

  // The objects drawn from stand-in rasters (a picture whose exact raster comes a frame later)
  // since the last call: they look sharper drawn again next frame.
  std::vector<std::weak_ptr<const DisplayObject>> takeStandIns() { return std::exchange(standIns_, {}); }

  size_t cachedLayerCount() const { return cache_.size(); }
  void clearCache() { cache_.clear(); }

 private:
  struct CachedLayer {
    std::weak_ptr<const DisplayObject> owner;
    uint64_t version;
    double a, b, c, d;
    SurfacePtr surface;
    Point origin;  // device position of the surface's (0,0) relative to the object's origin
    uint64_t frame;  // when it was made
    bool settling;   // made with stand-in rasters: made once more in a later frame
    uint64_t since;  // the first frame its drawing (its version) was drawn in
  };
  void renderNode(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool isRoot);
  // Draws obj through a layer of its own; withMask false: its mask is already applied as a clip.
  void renderLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool withMask = true);
  // Draws obj as if it had no mask (the caller has clipped to it, or it has none).
  void renderUnmasked(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // The same, and as if it needed no layer either.
  void renderPlain(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // The box of the layer obj would be kept in when that layer would only copy the raster of its
  // one picture, which it then draws in its place; nullopt otherwise.
  std::optional<Rectangle> layerOfOnePicture(const DisplayObject& obj, const Matrix& toDevice) const;
  // Makes obj's layer, no larger than limit (device pixels) when one is given.
  SurfacePtr buildLayer(const DisplayObject& obj, const Matrix& toDevice, Point* origin, const Rectangle* limit = nullptr);
  void drawTree(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // Draws obj's one picture or bitmap straight through alpha, if that is all obj draws.
  bool drawSoleDrawing(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, double alpha);
  uint64_t rasterFrame() const { return offFrame_ ? 0 : frame_; }

  std::unordered_map<const DisplayObject*, CachedLayer> cache_;
  // While drawing the stage with damage: what may be skipped. Never inside a layer, whose
  // filters may carry pixels from anywhere in it.
  const DamageTracker* cull_ = nullptr;
  Rectangle cullArea_;
  uint64_t frame_ = 0;
  bool offFrame_ = false;  // drawing for BitmapData.draw, not a frame
  bool provisional_ = false;  // a picture was drawn from a stand-in raster (RenderContext)
  std::vector<std::weak_ptr<const DisplayObject>> standIns_;
  // Pictures that hid a box of the frame wholly when last drawn, straight onto it, and kept
  // layers painted turned that hid a disc of it: a tile inside one skips what is drawn before it.
  struct Cover {
    std::weak_ptr<const DisplayObject> owner;
    Rectangle box;
    Matrix toDevice;
    uint64_t version;  // the owner's own version, or for a layer its content's
    uint64_t order;
    bool ofLayer = false;
    // For a layer: only the disc of this centre and radius inside box is hidden.
    Point centre;
    double radius = 0;
    struct Standing {
      uint64_t frame = 0;  // none yet
      const DisplayObject* root = nullptr;
      const DamageTracker* tracker = nullptr;
      Matrix toDevice;
      std::optional<Rectangle> within;
    };
    mutable Standing standing;  // see standsWithin
  };
  const Cover* coverFor(const DisplayObject& root, const Matrix& toDevice, const Rectangle& area) const;
  // A cover of obj hiding box, drawn now through toDevice at obj's version.
  Cover newCover(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice, uint64_t version);
  // Keeps obj's cover as drawn now.
  void keepCover(const DisplayObject& obj, Cover cover);
  const std::optional<Rectangle>& standsWithin(const Cover& cover, const DisplayObject& root,
                                               const Matrix& toDevice) const;
  std::unordered_map<const DisplayObject*, Cover> covers_;
  uint64_t drawOrder_ = 0;
  int grouped_ = 0;  // inside a group or a layer: what is drawn there covers nothing
  // Inside masks that are plain rectangles (clips): what is drawn there covers only inside them.
  std::optional<Rectangle> maskClip_;
  Point pixelGrid_;  // see RenderContext::pixelGrid
  // While a tile is drawn under a cover: the cover and its ancestors; the rest before it is hidden.
  const DisplayObject* coverObject_ = nullptr;
  std::unordered_set<const DisplayObject*> coverPath_;
};

}  // namespace engine
