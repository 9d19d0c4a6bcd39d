#pragma once
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Geometry.h"
#include "engine/render/PixelOps.h"

typedef struct _RsvgHandle RsvgHandle;

namespace engine {

// What is known about a picture without drawing it.
struct PictureInfo {
  Rectangle bounds;  // the picture's box in the SVG document's user units
};

// Loads SVG pictures (a whole file, or one element of it by id) and keeps their rasters.
// Each picture is rasterized once per quantised scale, so a frame never parses or rasterizes
// SVG for a picture it has drawn before at that size. A file is parsed when one of its pictures
// is first measured or drawn; its boxes are kept, but only the few files used last stay parsed
// (a parse holds far more memory than the file), so a raster at a new size of a file long
// unused parses it again.
class PictureCache {
 public:
  // Pictures are looked up below `root`; no path may leave it.
  explicit PictureCache(std::filesystem::path root);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture's box: for a whole file (empty elementId) the document's size at (0, 0),
  // for an element its ink box in document units. nullopt if the file or id is unknown.
  std::optional<PictureInfo> info(const std::string& file, const std::string& elementId);
  // The picture rasterized at about `scale` device pixels per SVG unit (see quantiseScale),
  // with `origin` set to where the surface's pixel (0, 0) lies in SVG units and `rasterScale`
  // to the scale actually used. Draw it with the matrix scale(1/rasterScale) then
  // translate(origin). Null on error (see lastError); the same surface for the same request.
  SurfacePtr raster(const std::string& file, const std::string& elementId, double scale, Point* origin = nullptr,
                    double* rasterScale = nullptr);
  // The same raster turned a quarter (1), a half (2) or three quarters (3) clockwise, made once
  // and kept beside it, so that a picture in a turned container is drawn as a plain blit too;
  // origin and rasterScale are the upright raster's. The turned copy is cut to the pixels that
  // show: its pixel (0, 0) lies at `trim` in the whole turned raster, whose size is `turnedSize`.
  SurfacePtr turnedRaster(const std::string& file, const std::string& elementId, double scale, int quarter,
                          Point* origin = nullptr, double* rasterScale = nullptr, Point* trim = nullptr,
                          Point* turnedSize = nullptr);
  // The scale a raster is made at: the next step up of 2^(1/4) (so a raster is at most about
  // 19 % larger than asked and only ever drawn shrunk), between 1/64 and 64.
  static double quantiseScale(double scale);
  // The display's device pixels per stage unit (a window's scale): raster steps are counted
  // from it. Changing it drops the rasters.
  void setBaseScale(double scale);
  double baseScale() const { return baseScale_; }

  // What went wrong last, naming the file and element.
  std::string lastError() const { return lastError_; }
  // Drops every raster and parsed file.
  void clear();
  // How many rasters are held.
  size_t cachedRasterCount() const { return rasters_.size(); }
  // The pixel memory of those rasters, in bytes.
  size_t cachedRasterBytes() const;
  // How many times an SVG file has been parsed since construction or clear().
  size_t parseCount() const { return parseCount_; }
  // How many files stay parsed, the ones used last.
  static constexpr size_t kKeptParses = 32;

 private:
  struct Document;
  struct Raster {
    SurfacePtr surface;
    Point origin;
    double scale = 1;
    SurfacePtr turned[3];  // made when first asked for, cut to what shows
    Point trim[3];
  };

  Document* document(const std::string& file);
  // The file's parse, kept or made again; null (see lastError) if it no longer parses.
  RsvgHandle* parsed(const std::string& file, Document& doc);
  // Marks the file's parse as used last, letting go of the parse used longest ago.
  void keepParsed(const std::string& file);
  std::optional<Rectangle> elementBox(Document& doc, const std::string& file, const std::string& id);
  void fail(const std::string& file, const std::string& id, const std::string& why);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Document>> documents_;
  std::list<std::string> parsed_;  // files whose parse is held, used last first
  std::map<std::pair<std::string, std::string>, std::optional<Rectangle>> boxes_;
  std::map<std::tuple<std::string, std::string, int>, Raster> rasters_;
  std::string lastError_;
  size_t parseCount_ = 0;
  double baseScale_ = 1;
};

}  // namespace engine
