#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/raster/BlendMode.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Covers.h"
#include "engine/render/LayerCache.h"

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
  // ignored), as BitmapData.draw paints: through a colour transform and with a blend mode.
  void drawObject(const DisplayObject& obj, cairo_surface_t* target, const Matrix& matrix, const ColorTransform& ct,
                  BlendMode blend);

  // The objects drawn from stand-in rasters (a picture whose exact raster comes a frame later)
  // since the last call, each once, in the order first drawn: they look sharper drawn again next
  // frame. A caller that never asks (a screenshot, a soak drawing every frame) costs no more
  // than a list of the objects alive that were ever so drawn.
  std::vector<std::weak_ptr<const DisplayObject>> takeStandIns();

  // The frame drawn last (0 before the first), and the device matrix of the tree drawn in it.
  uint64_t frame() const { return frame_; }
  const Matrix& frameMatrix() const { return frameMatrix_; }

  size_t cachedLayerCount() const { return layers_.size(); }
  // Whether obj is drawn from a layer kept since before the last frame, made of its drawing as
  // it is now and from settled rasters: while it lasts, its pictures' rasters are not drawn.
  bool holdsStillLayer(const DisplayObject& obj) const;
  size_t cachedLayerBytes() const { return layers_.bytes(); }
  void clearCache() { layers_.clear(); }

 private:
  // How an object's layer is had this time: found kept, or to be made (and kept or not).
  struct LayerChoice {
    bool keep = false;                  // kept between frames (filters or cacheAsBitmap, no mask)
    uint64_t since = 0;                 // the first frame its drawing was drawn in
    bool stillContent = false;          // its drawing unchanged since an earlier frame
    std::optional<double> turnScale{};  // made upright at this scale, turned as it is painted
    Matrix layerMatrix{};               // the device matrix it is made through
    SurfacePtr surface{};               // null until found or made
    Point origin{};                     // device position of the surface's (0,0) relative to the object's origin
    bool rebuilding = false;            // drawn again now that its pictures' rasters have settled
    bool settling = false;              // made with stand-in rasters: made once more in a later frame
    std::optional<Rectangle> seen{};    // the device box of the surface drawn on, when known
  };

  void renderNode(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool isRoot);
  // Draws obj through a layer of its own; withMask false: its mask is already applied as a clip.
  void renderLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool withMask = true);
  // Whether obj's layer is kept, and the kept layer that still fits its drawing, its matrix and,
  // when cut, the surface box seen (what the surface drawn on shows, in its device space).
  LayerChoice chooseLayer(const DisplayObject& obj, const Matrix& toDevice, bool masked,
                          const std::optional<Rectangle>& seen) const;
  // The device box a layer made now need not exceed (the clip, the mask, the surface), in cr's
  // device space.
  std::optional<Rectangle> layerLimit(const DisplayObject& obj, cairo_t* cr, const LayerChoice& layer,
                                      const DisplayObject* mask, const Matrix& maskToDevice) const;
  // Makes the layer chosen, keeping it when it is to be kept; false when there is none to paint.
  bool makeLayer(const DisplayObject& obj, const Matrix& toDevice, const std::optional<Rectangle>& limit,
                 LayerChoice& layer);
  // Makes obj's layer, no larger than limit (device pixels) when one is given. cut, given for a
  // kept layer: whether limit left out part of obj, whose pictures are then put on the pixels
  // they would have in the whole layer.
  SurfacePtr buildLayer(const DisplayObject& obj, const Matrix& toDevice, Point* origin,
                        const Rectangle* limit = nullptr, bool* cut = nullptr);
  // Paints a layer made upright, turned to where obj stands; keeps the cover of its solid disc.
  void paintTurnedLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, const LayerChoice& layer,
                        double alpha);
  // Paints surface at device point at through mask, drawn through maskToDevice.
  void paintMaskedLayer(const DisplayObject& mask, cairo_t* cr, const Matrix& maskToDevice, cairo_surface_t* surface,
                        Point at, double alpha);
  // Paints the layer at device point at.
  void blitLayer(cairo_t* cr, const LayerChoice& layer, Point at, double alpha);
  // Draws obj as if it had no mask (the caller has clipped to it, or it has none).
  void renderUnmasked(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // The same, and as if it needed no layer either.
  void renderPlain(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // The box of the layer obj would be kept in when that layer would only copy the raster of its
  // one picture, which it then draws in its place; nullopt otherwise.
  std::optional<Rectangle> layerOfOnePicture(const DisplayObject& obj, const Matrix& toDevice) const;
  void drawTree(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice);
  // Draws obj's one picture or bitmap straight through alpha, if that is all obj draws.
  bool drawSoleDrawing(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, double alpha);
  uint64_t rasterFrame() const { return offFrame_ ? 0 : frame_; }
  // Notes obj as drawn from stand-in rasters, for takeStandIns.
  void noteStandIn(const DisplayObject& obj);

  LayerCache layers_;
  // While drawing the stage with damage: what may be skipped. Never inside a layer, whose
  // filters may carry pixels from anywhere in it.
  const DamageTracker* cull_ = nullptr;
  Rectangle cullArea_;
  uint64_t frame_ = 0;
  Matrix frameMatrix_;
  bool drawnWithDamage_ = false;  // a window's frames: their matrix, not a screenshot's, is the frame's
  bool offFrame_ = false;         // drawing for BitmapData.draw, not a frame
  bool provisional_ = false;      // a picture was drawn from a stand-in raster (RenderContext)
  std::vector<std::weak_ptr<const DisplayObject>> standIns_;
  size_t pruneStandInsAt_ = 0;  // the list's length at which the gone and the repeats leave it
  Covers covers_;
  int grouped_ = 0;  // inside a group or a layer: what is drawn there covers nothing
  // Inside masks that are plain rectangles (clips): what is drawn there covers only inside them.
  std::optional<Rectangle> maskClip_;
  Point pixelGrid_;  // see RenderContext::pixelGrid
  // While a tile is drawn under a cover: the cover and its ancestors; the rest before it is hidden.
  const DisplayObject* coverObject_ = nullptr;
  std::unordered_set<const DisplayObject*> coverPath_;
};

}  // namespace engine
