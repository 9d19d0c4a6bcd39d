#pragma once
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FileOverlay.h"
#include "engine/core/Geometry.h"
#include "engine/raster/PixelOps.h"

typedef struct _RsvgHandle RsvgHandle;

namespace engine {

class InkHull;
class RasterWorker;

// What is known about a picture without drawing it.
struct PictureInfo {
  Rectangle bounds{};       // the picture's box in the SVG document's user units
  bool hasFilters = false;  // its file has SVG filters, which may paint beyond the box
};

// Loads SVG pictures (a whole file, or one element of it by id) and keeps their rasters.
// A file is parsed when one of its pictures is first measured or drawn; its boxes are kept, but
// only the few files used last stay parsed (a parse holds far more memory than the file), so a
// raster at a new size of a file long unused parses it again. A picture that keeps its size is
// rasterized at exactly that size (a few sizes kept per picture); one whose size keeps changing
// (a tween) is drawn meanwhile from rasters at steps of scale (see quantiseScale), so it does
// not rasterize SVG every frame. A picture first asked for at a scale others settled at lately
// gets its exact raster at once.
class PictureCache {
 public:
  // Pictures are looked up below `root`; no path may leave it. A file below `languageFolder`
  // (one language's built art) is read instead of root's of the same name.
  explicit PictureCache(std::filesystem::path root, std::filesystem::path languageFolder = {});
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture's box: for a whole file (empty elementId) the document's size at (0, 0),
  // for an element its ink box in document units. nullopt if the file or id is unknown.
  std::optional<PictureInfo> info(const std::string& file, const std::string& elementId);
  // The picture rasterized for `scale` device pixels per SVG unit, with `origin` set to where
  // the surface's pixel (0, 0) lies in SVG units and `rasterScale` to the scale actually used.
  // Draw it with the matrix scale(1/rasterScale) then translate(origin). Null on error (see
  // lastError). `frame` is the renderer's frame number: a scale asked for in one frame and
  // again within the next two gets a raster at exactly that scale, and so does one at a scale
  // other pictures settled at lately; other requests, and every one with frame 0, get the
  // raster of their scale's step. The same surface for the same
  // request.
  SurfacePtr raster(const std::string& file, const std::string& elementId, double scale, Point* origin = nullptr,
                    double* rasterScale = nullptr, uint64_t frame = 0);
  // The largest box of the surface raster() or turnedRaster() gave last, in its pixels, found by
  // trimming its edges until every pixel inside is fully opaque; empty when there is none.
  Rectangle lastOpaqueBox() const { return lastOpaque_; }
  // When every pixel of the surface raster() gave last is the same, that pixel (premultiplied
  // ARGB32): the picture may be drawn as a plain fill of its box.
  std::optional<uint32_t> lastUniformPixel() const { return lastUniform_; }
  // The same raster turned a quarter (1), a half (2) or three quarters (3) clockwise, made once
  // and kept beside it, so that a picture in a turned container is drawn as a plain blit too;
  // origin and rasterScale are the upright raster's. The turned copy is cut to the pixels that
  // show: its pixel (0, 0) lies at `trim` in the whole turned raster, whose size is `turnedSize`.
  SurfacePtr turnedRaster(const std::string& file, const std::string& elementId, double scale, int quarter,
                          Point* origin = nullptr, double* rasterScale = nullptr, Point* trim = nullptr,
                          Point* turnedSize = nullptr, uint64_t frame = 0);
  // The picture drawn through linear (a device matrix's turn and scale, its offset left out),
  // made once that matrix has been asked for again a frame or two later and kept (a few per
  // picture), so that a picture standing turned is a blit; null until then, and for frame 0.
  // offset: where the surface's pixel (0, 0) lies, in device pixels, from the document's origin
  // taken through linear.
  SurfacePtr tiltedRaster(const std::string& file, const std::string& elementId, const Matrix& linear, Point* offset,
                          uint64_t frame);
  // Makes now the raster that a drawing at `scale` in a later frame will be given once that
  // scale has settled, turned by `quarter` quarters (0 for upright) as turnedRaster() turns it,
  // as though drawn in `frame`: a screen's pictures rasterized ahead of its first frame. The
  // device pixels it rasterized (0 when the raster was there already or cannot be made).
  size_t prepare(const std::string& file, const std::string& elementId, double scale, int quarter, uint64_t frame);
  // From now on prepare() leaves the parse, the measure and the pixels of each raster to a
  // thread of its own (with its own parses of the files), so that the frames meanwhile are not
  // held up; the first drawing that needs such a raster waits for it, or makes it itself when
  // the thread has not begun it. What is drawn is the same either way; a raster counts in
  // cachedRasterBytes() once it is in place.
  void prepareOnWorker();
  // Puts in place (and so counts) the rasters made on the worker that were prepared before frame
  // and not drawn since: a screen announced but never shown must not hold memory unseen.
  void settleAheadBefore(uint64_t frame);
  // Where the picture's ink reaches, from any raster of it made so far; null before the first.
  std::shared_ptr<const InkHull> inkHull(const std::string& file, const std::string& elementId);
  // The step raster for a scale: the next step up of 2^(1/4) (so it is at most about 19 %
  // larger than asked and only ever drawn shrunk), between 1/64 and 64.
  static double quantiseScale(double scale);
  // The display's device pixels per stage unit (a window's scale): raster steps are counted
  // from it. Changing it drops the rasters.
  void setBaseScale(double scale);
  double baseScale() const { return baseScale_; }

  // What went wrong last, naming the file and element.
  std::string lastError() const { return lastError_; }
  // Drops every raster and parsed file.
  void clear();
  // The pixel memory the rasters may hold (see keepWithinBudget).
  void setRasterBudget(size_t bytes) { budget_ = bytes; }
  size_t rasterBudget() const { return budget_; }
  static constexpr size_t kDefaultRasterBudget = size_t(32) << 20;
  // While the rasters come to more than the budget, lets go of those of pictures not in
  // `shownPictures` (file and element, as pictures name them), then of those a shown picture has
  // not drawn in the last 120 drawn frames; each kind in the order they were last drawn. What
  // was drawn in the last two frames stays whatever the total, and so does the raster each
  // shown picture drew last. Call it between frames. screenChanged: a new screen stands where
  // the last one did, whose pictures go even when drawn in the last two frames, and within the
  // budget too. First, whatever the budget, a turned copy not given out in the last 120 drawn
  // frames goes while its upright pixels stay (a dial passing its quarter turns now and then).
  void keepWithinBudget(const std::set<std::pair<std::string, std::string>>& shownPictures, bool screenChanged = false);
  // How many rasters are held.
  size_t cachedRasterCount() const;
  // The pixel memory of those rasters, in bytes.
  size_t cachedRasterBytes() const;
  // How many times an SVG file has been parsed since construction or clear().
  size_t parseCount() const { return parseCount_; }
  // How many files stay parsed, the ones used last.
  static constexpr size_t kKeptParses = 32;

 private:
  struct Document;
  struct Plan;          // where a raster's pixels lie, worked out on the main thread
  struct Ahead;         // a raster being made on the worker
  struct WorkerParses;  // the worker's own parses, touched only on its thread
  struct Raster {
    SurfacePtr surface;         // the upright pixels; null while a turned copy stands in for them
    int width = 0, height = 0;  // the upright raster's size
    Point origin;
    double scale = 1;
    SurfacePtr turned[3];  // made when first asked for, cut to what shows
    Point trim[3];
    Rectangle cut[3];                 // the upright pixels each turned copy holds
    bool servedUpright = false;       // raster() has given the upright pixels out
    Rectangle turnedOpaque[3];        // the opaque box, in the turned copy's pixels
    uint64_t turnedFrame[3] = {};     // the last frame each turned copy was given out for
    uint64_t turnedMade[3] = {};      // and the frame it was made in
    uint64_t lastFrame = 0;           // the last frame it was drawn in
    Rectangle opaque;                 // see lastOpaqueBox
    Rectangle ink;                    // the pixels that are not wholly clear; one clear pixel when none is
    std::optional<uint32_t> uniform;  // see lastUniformPixel
    double servedScale = 0;           // a step raster: the other scale it stood in for last
    uint64_t servedFrame = 0;         // in this frame
    bool servedOthers = false;        // and whether it stood in for another one in the same frame
    bool madeAhead = false;           // by prepare(), and not drawn since
    bool preparedAhead = false;       // by prepare(), drawn since or not
    std::shared_ptr<Ahead> ahead;     // being made on the worker: every field above waits for settle()
    size_t bytes() const;             // its pixels and its turned copies (none while ahead)
  };
  // One picture's rasters: at steps of scale, at exact scales, and the exact scales lately asked
  // for (with the frame they were last asked in).
  struct PictureRasters {
    std::map<int, Raster> steps;
    std::map<double, Raster> exact;
    std::vector<std::pair<double, uint64_t>> seen;
    std::list<std::pair<Matrix, Raster>> tilted;  // origin: the offset in device pixels; a list, so
                                                  // a raster chosen this frame stays where it is
    std::vector<std::pair<Matrix, uint64_t>> seenTilts;
  };

  // The raster for a request: chosen once per picture and scale in a frame, so that every drawing
  // of a frame (tile after tile, or a check beside the window's) gets the same one.
  Raster* rasterEntry(const std::string& file, const std::string& elementId, double scale, uint64_t frame);
  // A new frame: the last frame's choices no longer hold.
  void forgetChoicesBefore(uint64_t frame);
  Raster* chooseRaster(const std::string& file, const std::string& elementId, double scale, uint64_t frame);
  // At scale q, or through linear when given (its origin then in device pixels).
  std::optional<Raster> makeRaster(const std::string& file, const std::string& elementId, double q,
                                   const Matrix* linear = nullptr);
  std::optional<Plan> planRaster(const std::string& file, const std::string& elementId, double q, const Matrix* linear);
  // The pixels of a plan through handle, on whichever thread holds the handle.
  static std::optional<Raster> renderPlan(RsvgHandle* handle, const Plan& plan, std::string* error);
  // A raster whose pixels are posted to the worker, quarter the turned copy it also makes.
  Raster aheadRaster(const std::string& file, const std::string& elementId, double q, int quarter);
  // Parses the file at full into doc and measures its page (on whichever thread owns doc).
  static void loadDocument(Document& doc, const std::filesystem::path& full, size_t* parses);
  static std::optional<Rectangle> measureElement(const Document& doc, RsvgHandle* handle, const std::string& id);
  static std::optional<Plan> planFor(const Document& doc, const std::optional<Rectangle>& box, const std::string& file,
                                     const std::string& elementId, double q, const Matrix* linear, std::string* error);
  // Puts the worker's pixels in place of an ahead raster (waiting for them, or making them here
  // when the worker has not begun), keeping what the cache noted of it meanwhile.
  void settle(Raster& r);
  static bool roomForExact(PictureRasters& rasters, uint64_t frame);
  // Makes the upright pixels again from a turned copy when they were let go; false when
  // there is neither.
  static bool restoreUpright(Raster& r);
  // Makes the raster's copy turned by quarter quarters, cut to its ink; false when it cannot.
  static bool makeTurned(Raster& r, int quarter);
  void dropStandIn(PictureRasters& rasters, int step, double scale);
  // A raster of the picture made ahead larger than scale, for a step raster too large to make in
  // a frame; null when there is none or the step is small.
  Raster* largerStandIn(PictureRasters& rasters, const std::string& file, const std::string& elementId, double scale);
  void dropIdleTurnedCopies();
  // At a new frame: lets go of the turned copies of rasters held upright that were given out in
  // the one frame they were made in and not since (a turn passing a quarter on its way).
  void dropPassingTurnedCopies(uint64_t frame);
  // Remembers a scale a picture settled at: others new at that scale get their exact raster at once.
  void noteSettledScale(double scale);
  Document* document(const std::string& file);
  // The file's parse, kept or made again; null (see lastError) if it no longer parses.
  RsvgHandle* parsed(const std::string& file, Document& doc);
  // Marks the file's parse as used last, letting go of the parse used longest ago.
  void keepParsed(const std::string& file);
  std::optional<Rectangle> elementBox(Document& doc, const std::string& file, const std::string& id);
  void fail(const std::string& file, const std::string& id, const std::string& why);
  // The one name of a file as pictures give it (see cacheName), worked out once per name.
  const std::string& normalName(const std::string& file);

  FileOverlay root_;
  std::map<std::string, std::unique_ptr<Document>> documents_;
  std::list<std::string> parsed_;  // files whose parse is held, used last first
  std::map<std::pair<std::string, std::string>, std::optional<Rectangle>> boxes_;
  std::map<std::pair<std::string, std::string>, PictureRasters> rasters_;
  std::unordered_map<std::string, std::string> normalNames_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const InkHull>> hulls_;  // kept while rasters go
  // this frame's choices, found by the names as given without copying them
  struct ChoiceLess {
    using is_transparent = void;
    using Viewed = std::tuple<std::string_view, std::string_view, double>;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Viewed(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
             Viewed(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    }
  };
  std::map<std::tuple<std::string, std::string, double>, Raster*, ChoiceLess> chosen_;
  std::map<std::tuple<std::string, std::string, double, double, double, double>, Raster*> chosenTilts_;
  std::vector<double> settledScales_;  // see noteSettledScale
  uint64_t chosenFrame_ = 0;
  bool passingCopies_ = false;  // a turned copy may be one of a passing turn
  size_t budget_ = kDefaultRasterBudget;
  Rectangle lastOpaque_;
  std::optional<uint32_t> lastUniform_;
  std::string lastError_;
  size_t parseCount_ = 0;
  double baseScale_ = 1;
  std::unique_ptr<WorkerParses> workerParses_;
  std::unique_ptr<RasterWorker> worker_;  // after what its tasks touch: it stops first
};

}  // namespace engine
