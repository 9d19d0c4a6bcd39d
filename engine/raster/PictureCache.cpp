#include "engine/raster/PictureCache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <list>
#include <sstream>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "engine/raster/InkHull.h"
#include "engine/raster/QuarterTurn.h"
#include "engine/raster/RasterWorker.h"

namespace engine {

namespace {

constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -6 * kStepsPerOctave, kMaxStep = 6 * kStepsPerOctave;  // 1/64 .. 64
constexpr int kMaxRasterSide = 8192;
constexpr double kSameScale = 1e-9;    // relative: scales this close are one
constexpr uint64_t kSettleFrames = 2;  // a scale asked for again within this many frames has settled
constexpr size_t kSeenScales = 8;      // off-step scales remembered per picture
constexpr size_t kExactPerPicture = 4;
constexpr size_t kSettledScales = 4;                 // the scales pictures settled at lately, the last first
constexpr uint64_t kKeptFrames = 120;                // drawn frames: two seconds of movement
constexpr size_t kLargeStepBytes = size_t(4) << 20;  // a step raster as large as half a phone's screen

int scaleStep(double scale) {
  int step = int(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-9));
  return std::clamp(step, kMinStep, kMaxStep);
}

double stepScale(int step) { return std::exp2(double(step) / kStepsPerOctave); }

// Art data names files below the art folder only: no absolute paths, no way up.
bool isSafeRelativePath(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_path()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// One name per file, so "a/./b.svg" and "a/b.svg" share a parse; unsafe names stay as given
// and are refused on load.
std::string cacheName(const std::string& file) {
  std::filesystem::path p(file);
  return isSafeRelativePath(p) ? p.lexically_normal().generic_string() : file;
}

// Ids may be given with or without librsvg's leading '#'.
std::string bareId(const std::string& id) { return !id.empty() && id[0] == '#' ? id.substr(1) : id; }

size_t surfaceBytes(cairo_surface_t* s) {
  return s ? size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s)) : 0;
}

std::string takeError(GError* error) {
  std::string message = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

}  // namespace

struct PictureCache::Document {
  RsvgHandle* handle = nullptr;  // null when the file failed to load or its parse was let go
  std::string loadError;         // empty when the file loads
  Rectangle box;                 // the whole document, in user units
  // librsvg 2.54 measures elements (get_geometry_for_layer) with the document laid out at
  // its intrinsic pixel size whatever viewport it is given: geometry = k * user + (gx, gy).
  double k = 1, gx = 0, gy = 0;
  bool hasFilters = false;  // filters may paint beyond an element's ink box
  ~Document() { release(); }
  void release() {
    if (handle) g_object_unref(handle);
    handle = nullptr;
  }
};

struct PictureCache::Plan {
  std::string file, elementId;  // as the cache names them
  double q = 1;
  double left = 0, top = 0;  // the raster's pixel (0, 0), in device pixels
  int w = 0, h = 0;
  double docWidth = 0, docHeight = 0;
  bool tilted = false;
  Matrix linear;
};

struct PictureCache::Ahead {
  std::string file, elementId;  // as the cache names them
  double q = 1;
  int quarter = 0;
  std::shared_ptr<RasterWorker::Task> task;
  // Written by the task, read once it has run.
  std::optional<Raster> made;
  std::string error;
};

// The worker's parses of the files it renders, the few used last; a handle is never shared
// between threads.
struct PictureCache::WorkerParses {
  static constexpr size_t kKept = 1;
  std::list<std::pair<std::filesystem::path, std::unique_ptr<Document>>> kept;  // used last first
  size_t parses = 0;
  Document& get(const std::filesystem::path& path) {
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if (it->first == path) {
        kept.splice(kept.begin(), kept, it);
        return *it->second;
      }
    auto doc = std::make_unique<Document>();
    loadDocument(*doc, path, &parses);
    kept.emplace_front(path, std::move(doc));
    if (kept.size() > kKept) kept.pop_back();
    return *kept.front().second;
  }
};

PictureCache::PictureCache(std::filesystem::path root, std::filesystem::path languageFolder)
    : root_{std::move(root), std::move(languageFolder)} {}

PictureCache::~PictureCache() = default;

void PictureCache::prepareOnWorker() {
  if (worker_) return;
  workerParses_ = std::make_unique<WorkerParses>();
  worker_ = std::make_unique<RasterWorker>();
}

PictureCache::Raster PictureCache::aheadRaster(const std::string& file, const std::string& elementId, double q,
                                               int quarter) {
  auto ahead = std::make_shared<Ahead>();
  ahead->file = file, ahead->elementId = elementId, ahead->q = q, ahead->quarter = quarter;
  // The task holds its raster-to-be, so that the cache may let go of it at any time. It
  // parses, measures and renders with the worker's own parses, as makeRaster does with ours.
  ahead->task = worker_->post([parses = workerParses_.get(), a = ahead, path = root_.find(file)] {
    Document& doc = parses->get(path);
    if (!doc.handle) {
      a->error = doc.loadError;
      return;
    }
    std::optional<Rectangle> box;
    if (!a->elementId.empty() && !(box = measureElement(doc, doc.handle, a->elementId))) {
      a->error = "no element with this id";
      return;
    }
    if (auto plan = planFor(doc, box, a->file, a->elementId, a->q, nullptr, &a->error))
      a->made = renderPlan(doc.handle, *plan, &a->error);
    if (a->made && a->quarter > 0) makeTurned(*a->made, a->quarter);
  });
  Raster r;
  r.scale = q;
  r.ahead = std::move(ahead);
  return r;
}

void PictureCache::settleAheadBefore(uint64_t frame) {
  for (auto& [key, rasters] : rasters_) {
    for (auto& [step, r] : rasters.steps)
      if (r.ahead && r.lastFrame < frame) settle(r);
    for (auto& [scale, r] : rasters.exact)
      if (r.ahead && r.lastFrame < frame) settle(r);
  }
}

void PictureCache::settle(Raster& r) {
  if (!r.ahead) return;
  const std::shared_ptr<Ahead> ahead = std::move(r.ahead);
  if (worker_->withdraw(*ahead->task)) {
    // Not begun: made here, as a drawing would have made it.
    ahead->made = makeRaster(ahead->file, ahead->elementId, ahead->q);
    if (ahead->made && ahead->quarter > 0) makeTurned(*ahead->made, ahead->quarter);
  } else {
    worker_->wait(*ahead->task);
    if (!ahead->made) fail(ahead->file, ahead->elementId, ahead->error);
  }
  Raster noted = std::move(r);
  r = ahead->made ? std::move(*ahead->made) : Raster{};  // a failed one draws nothing
  r.lastFrame = noted.lastFrame;
  r.servedScale = noted.servedScale;
  r.servedOthers = noted.servedOthers;
  r.servedUpright = noted.servedUpright;
  r.madeAhead = noted.madeAhead;
  r.preparedAhead = noted.preparedAhead;
}

double PictureCache::quantiseScale(double scale) { return stepScale(scaleStep(scale)); }

void PictureCache::fail(const std::string& file, const std::string& id, const std::string& why) {
  lastError_ = "picture '" + file + (id.empty() ? "" : "#" + id) + "': " + why;
}

void PictureCache::setBaseScale(double scale) {
  if (!(scale > 0) || !std::isfinite(scale) || scale == baseScale_) return;
  baseScale_ = scale;
  rasters_.clear();  // rasters made for the old size would all be a step off
  settledScales_.clear();
  chosen_.clear();
  chosenTilts_.clear();
}

size_t PictureCache::cachedRasterCount() const {
  size_t count = 0;
  for (const auto& [key, r] : rasters_) count += r.steps.size() + r.exact.size();
  return count;
}

size_t PictureCache::Raster::bytes() const {
  if (ahead) return 0;  // counted once made and in place
  size_t b = surfaceBytes(surface.get());
  for (const auto& t : turned) b += surfaceBytes(t.get());
  return b;
}

size_t PictureCache::cachedRasterBytes() const {
  size_t bytes = 0;
  auto add = [&](const Raster& r) { bytes += r.bytes(); };
  for (const auto& [key, r] : rasters_) {
    for (const auto& [step, raster] : r.steps) add(raster);
    for (const auto& [scale, raster] : r.exact) add(raster);
    for (const auto& [turn, raster] : r.tilted) add(raster);
  }
  return bytes;
}

void PictureCache::clear() {
  rasters_.clear();
  settledScales_.clear();
  chosen_.clear();
  chosenTilts_.clear();
  boxes_.clear();
  hulls_.clear();
  parsed_.clear();
  documents_.clear();
  parseCount_ = 0;
}

void PictureCache::keepParsed(const std::string& file) {
  parsed_.remove(file);
  parsed_.push_front(file);
  if (parsed_.size() <= kKeptParses) return;
  documents_.at(parsed_.back())->release();
  parsed_.pop_back();
}

RsvgHandle* PictureCache::parsed(const std::string& file, Document& doc) {
  if (!doc.handle) {
    GError* error = nullptr;
    doc.handle = rsvg_handle_new_from_file(root_.find(file).c_str(), &error);
    ++parseCount_;
    if (!doc.handle) {
      fail(file, "", "cannot parse SVG again: " + takeError(error));
      return nullptr;
    }
  }
  keepParsed(file);
  return doc.handle;
}

// Loads a file at most once; a file that failed stays failed until clear().
PictureCache::Document* PictureCache::document(const std::string& file) {
  if (auto it = documents_.find(file); it != documents_.end()) return it->second.get();
  auto doc = std::make_unique<Document>();
  std::filesystem::path rel(file);
  if (!isSafeRelativePath(rel))
    doc->loadError = "path must be relative to the art folder and must not contain '..'";
  else
    loadDocument(*doc, root_.find(rel), &parseCount_);
  Document* kept = documents_.emplace(file, std::move(doc)).first->second.get();
  if (kept->handle) keepParsed(file);
  return kept;
}

void PictureCache::loadDocument(Document& doc, const std::filesystem::path& full, size_t* parses) {
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    doc.loadError = "cannot open " + full.string();
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string bytes = text.str();
  doc.hasFilters = bytes.find("<filter") != std::string::npos;
  GError* error = nullptr;
  if (bytes.find("<!ENTITY") != std::string::npos) {
    // librsvg 2.54 frees a declared entity without the raw text libxml2 hangs on it (100
    // bytes an entity, every parse), and no art of ours needs one: refused unparsed.
    doc.loadError = "cannot parse SVG: entity declarations are not supported";
    return;
  }
  // Parsing from the file keeps its folder as the base for linked images.
  doc.handle = rsvg_handle_new_from_file(full.c_str(), &error);
  ++*parses;
  if (!doc.handle) {
    doc.loadError = "cannot parse SVG: " + takeError(error);
    return;
  }
  gboolean hasW, hasH, hasViewBox;
  RsvgLength w, h;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(doc.handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
  double pw = 0, ph = 0;
  bool hasPixels = rsvg_handle_get_intrinsic_size_in_pixels(doc.handle, &pw, &ph);
  if (hasViewBox) {
    doc.box = {0, 0, viewBox.width, viewBox.height};
    if (hasPixels && viewBox.width > 0 && viewBox.height > 0) {
      // The viewBox fitted into the page by the default preserveAspectRatio (xMidYMid meet).
      doc.k = std::min(pw / viewBox.width, ph / viewBox.height);
      doc.gx = (pw - viewBox.width * doc.k) / 2, doc.gy = (ph - viewBox.height * doc.k) / 2;
    }
  } else if (hasPixels) {
    doc.box = {0, 0, pw, ph};
  }
  if (doc.box.isEmpty()) {
    g_object_unref(doc.handle);
    doc.handle = nullptr;
    doc.loadError = "the document has no size (give it a viewBox or width and height)";
  }
}

std::optional<Rectangle> PictureCache::elementBox(Document& doc, const std::string& file, const std::string& id) {
  auto key = std::make_pair(file, id);
  if (auto it = boxes_.find(key); it != boxes_.end()) {
    if (!it->second) fail(file, id, "no element with this id");
    return it->second;
  }
  RsvgHandle* handle = parsed(file, doc);
  if (!handle) return std::nullopt;  // not kept: the file may read again later
  std::optional<Rectangle> box = measureElement(doc, handle, id);
  if (!box) fail(file, id, "no element with this id");
  boxes_.emplace(key, box);
  return box;
}

std::optional<Rectangle> PictureCache::measureElement(const Document& doc, RsvgHandle* handle, const std::string& id) {
  std::string sub = "#" + id;
  if (!rsvg_handle_has_sub(handle, sub.c_str())) return std::nullopt;
  // Only the viewport's offset matters here (see Document::k).
  RsvgRectangle viewport{0, 0, doc.box.width, doc.box.height}, ink, logical;
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle, sub.c_str(), &viewport, &ink, &logical, &error)) {
    takeError(error);
    return std::nullopt;
  }
  return Rectangle{(ink.x - doc.gx) / doc.k, (ink.y - doc.gy) / doc.k, ink.width / doc.k, ink.height / doc.k};
}

std::optional<PictureInfo> PictureCache::info(const std::string& givenFile, const std::string& givenId) {
  const std::string file = cacheName(givenFile), elementId = bareId(givenId);
  Document* doc = document(file);
  if (!doc->loadError.empty()) {
    fail(file, elementId, doc->loadError);
    return std::nullopt;
  }
  if (elementId.empty()) return PictureInfo{.bounds = doc->box, .hasFilters = false};
  auto box = elementBox(*doc, file, elementId);
  if (!box) return std::nullopt;
  return PictureInfo{.bounds = *box, .hasFilters = doc->hasFilters};
}

SurfacePtr PictureCache::raster(const std::string& file, const std::string& elementId, double scale, Point* origin,
                                double* rasterScale, uint64_t frame) {
  Raster* r = rasterEntry(file, elementId, scale, frame);
  lastOpaque_ = r ? r->opaque : Rectangle{};
  lastUniform_ = r ? r->uniform : std::nullopt;
  if (!r || !restoreUpright(*r)) return nullptr;
  r->servedUpright = true;
  if (origin) *origin = r->origin;
  if (rasterScale) *rasterScale = r->scale;
  return r->surface;
}

namespace {
// Notes that key (a scale, a turn) is asked for in frame, and says whether it was asked for in
// one of the few frames before: then it has settled and earns a raster of its own.
template <typename Key, typename Same>
bool askedAgain(std::vector<std::pair<Key, uint64_t>>& seen, const Key& key, uint64_t frame, Same same) {
  auto it = std::find_if(seen.begin(), seen.end(), [&](auto& s) { return same(s.first); });
  if (it == seen.end()) {
    if (seen.size() >= kSeenScales) seen.erase(seen.begin());
    seen.emplace_back(key, frame);
    return false;
  }
  const bool settled = it->second < frame && frame - it->second <= kSettleFrames;
  it->second = frame;
  return settled;
}

// A copy of a box of whole pixels of an ARGB32 surface.
SurfacePtr cutSurface(cairo_surface_t* source, const Rectangle& box) {
  SurfacePtr out = makeSurface(int(box.width), int(box.height));
  if (!out) return nullptr;
  cairo_t* cr = cairo_create(out.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source, -box.x, -box.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(out.get());
  return out;
}

// The surface trimmed edge by edge while an edge holds a pixel that is not fully opaque: what a
// backdrop (a page-sized picture with soft edges) hides wholly beneath it.
Rectangle opaqueBox(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  auto opaque = [&](int x, int y) {
    return (reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] >> 24) == 0xFF;
  };
  int l = 0, t = 0, r = w, b = h;
  auto rowOpaque = [&](int y) {
    for (int x = l; x < r; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  auto columnOpaque = [&](int x) {
    for (int y = t; y < b; ++y)
      if (!opaque(x, y)) return false;
    return true;
  };
  bool trimmed = true;
  while (trimmed && l < r && t < b) {
    trimmed = false;
    if (!rowOpaque(t)) t++, trimmed = true;
    if (t < b && !rowOpaque(b - 1)) b--, trimmed = true;
    if (l < r && t < b && !columnOpaque(l)) l++, trimmed = true;
    if (l < r && t < b && !columnOpaque(r - 1)) r--, trimmed = true;
  }
  if (l >= r || t >= b) return {};
  // Opaque edges can ring a hole (a frame, a ring): then it hides nothing for certain.
  for (int y = t + 1; y < b - 1; ++y)
    if (!rowOpaque(y)) return {};
  return {double(l), double(t), double(r - l), double(b - t)};
}

// The one pixel every pixel of s is (a see-through sheet over the stage), if there is one.
std::optional<uint32_t> uniformPixel(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const uint32_t first = *reinterpret_cast<const uint32_t*>(data);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      if (row[x] != first) return std::nullopt;
  }
  return first;
}
}  // namespace

// Which raster a request gets: the step raster while the scale keeps changing, the exact one
// once a scale has been asked for again a frame or two later, with a few exact scales kept per
// picture. A single drawing (a screenshot) gets the step raster whatever was drawn before it at
// other scales, so a window's screenshot and its headless replay agree.
void PictureCache::forgetChoicesBefore(uint64_t frame) {
  if (frame == chosenFrame_) return;
  dropPassingTurnedCopies(frame);
  chosen_.clear();
  chosenTilts_.clear();
  chosenFrame_ = frame;
}

void PictureCache::keepWithinBudget(const std::set<std::pair<std::string, std::string>>& shownPictures,
                                    bool screenChanged) {
  dropIdleTurnedCopies();
  size_t bytes = cachedRasterBytes();
  // At a screen change the last screen's rasters go whatever the budget: they are not held
  // beside the new screen's as those are made.
  const size_t budget = screenChanged ? 0 : budget_;
  if (bytes <= budget) return;
  std::set<std::pair<std::string, std::string>> shown;
  for (const auto& [file, id] : shownPictures) shown.emplace(cacheName(file), bareId(id));
  const uint64_t now = chosenFrame_;
  // Rasters of pictures no longer shown go first, then those a shown picture has not drawn
  // lately; each in the order they were last drawn. What was drawn in the last two frames stays
  // whatever it costs (but the last screen's, once another stands in its place), and so does
  // the raster a shown picture drew last.
  struct Candidate {
    bool shown;
    uint64_t lastFrame;
    size_t bytes;
    const Raster* raster;
    bool operator<(const Candidate& o) const { return std::tie(shown, lastFrame) < std::tie(o.shown, o.lastFrame); }
  };
  std::vector<Candidate> candidates;
  for (const auto& entry : rasters_) {
    const auto& r = entry.second;  // named, not bound, so that the lambdas below may capture it
    const bool isShown = shown.count(entry.first) > 0;
    const Raster* latest = nullptr;
    auto each = [&](auto&& visit) {
      for (const auto& [step, raster] : r.steps) visit(raster);
      for (const auto& [scale, raster] : r.exact) visit(raster);
      for (const auto& [turn, raster] : r.tilted) visit(raster);
    };
    each([&](const Raster& raster) {
      if (!latest || raster.lastFrame > latest->lastFrame) latest = &raster;
    });
    each([&](const Raster& raster) {
      if (raster.lastFrame + 1 >= now && now > 0 && (isShown || !screenChanged)) return;
      if (isShown && (&raster == latest || raster.lastFrame + kKeptFrames >= now)) return;
      candidates.push_back({isShown, raster.lastFrame, raster.bytes(), &raster});
    });
  }
  std::sort(candidates.begin(), candidates.end());
  std::unordered_set<const Raster*> dropped;
  for (const Candidate& c : candidates) {
    if (bytes <= budget) break;
    dropped.insert(c.raster);
    bytes -= c.bytes;
  }
  if (dropped.empty()) return;
  for (auto& [key, r] : rasters_) {
    std::erase_if(r.steps, [&](const auto& e) { return dropped.count(&e.second) > 0; });
    std::erase_if(r.exact, [&](const auto& e) { return dropped.count(&e.second) > 0; });
    r.tilted.remove_if([&](const auto& e) { return dropped.count(&e.second) > 0; });
  }
  chosen_.clear();
  chosenTilts_.clear();
}

// A copy made for a moment's turn (the dial's plate at each quarter it passes) would otherwise
// be held for as long as its raster, three of them beside the upright pixels.
void PictureCache::dropIdleTurnedCopies() {
  const uint64_t now = chosenFrame_;
  auto idle = [now](Raster& r) {
    // Not when the turned copies are all there is of it, nor while made ahead for its screen.
    if (!r.surface || r.ahead || r.madeAhead) return;
    for (int q = 0; q < 3; ++q)
      if (r.turned[q] && r.turnedFrame[q] + kKeptFrames < now) r.turned[q] = nullptr;
  };
  for (auto& [key, rasters] : rasters_) {
    for (auto& [step, raster] : rasters.steps) idle(raster);
    for (auto& [scale, raster] : rasters.exact) idle(raster);
  }
}

// A dial drawn upright and turned by whole quarters for a frame now and then, at each quarter
// it passes, would otherwise hold a copy for each quarter beside its upright pixels.
void PictureCache::dropPassingTurnedCopies(uint64_t frame) {
  if (!passingCopies_) return;
  passingCopies_ = false;
  auto passing = [&](Raster& r) {
    if (!r.surface || r.ahead || r.madeAhead) return;
    for (int q = 0; q < 3; ++q) {
      if (!r.turned[q] || r.turnedFrame[q] != r.turnedMade[q]) continue;
      if (r.turnedMade[q] + kSettleFrames < frame)
        r.turned[q] = nullptr;
      else
        passingCopies_ = true;  // asked again within the next frames, it stays
    }
  };
  for (auto& [key, rasters] : rasters_) {
    for (auto& [step, raster] : rasters.steps) passing(raster);
    for (auto& [scale, raster] : rasters.exact) passing(raster);
  }
}

PictureCache::Raster* PictureCache::rasterEntry(const std::string& file, const std::string& elementId, double scale,
                                                uint64_t frame) {
  if (frame == 0) {
    Raster* r = chooseRaster(file, elementId, scale, frame);
    if (r) settle(*r);
    return r;
  }
  forgetChoicesBefore(frame);
  // A raster chosen this frame is drawn this frame, so none is dropped before the frame ends.
  if (auto it = chosen_.find(std::make_tuple(std::string_view(file), std::string_view(elementId), scale));
      it != chosen_.end())
    return it->second;
  Raster* r = chooseRaster(file, elementId, scale, frame);
  if (r) {
    settle(*r);
    r->madeAhead = false;
    r->lastFrame = std::max(r->lastFrame, frame);
    if (std::abs(r->scale - scale) > kSameScale * scale) {
      // Standing in for another scale: remember which, so that it can go once that scale has a
      // raster of its own.
      // A scale it stood in for in an earlier frame is left behind (a flash zooming through
      // the step): it stands in for the one of this frame now.
      if (r->servedScale == 0 || (r->servedFrame < frame && !r->servedOthers))
        r->servedScale = scale, r->servedFrame = frame;
      else if (std::abs(r->servedScale - scale) > kSameScale * scale)
        r->servedOthers = true;
    }
    chosen_.emplace(std::make_tuple(file, elementId, scale), r);
  }
  return r;
}

const std::string& PictureCache::normalName(const std::string& file) {
  auto it = normalNames_.find(file);
  if (it == normalNames_.end()) it = normalNames_.emplace(file, cacheName(file)).first;
  return it->second;
}

PictureCache::Raster* PictureCache::chooseRaster(const std::string& givenFile, const std::string& givenId, double scale,
                                                 uint64_t frame) {
  const std::string& file = normalName(givenFile);
  const std::string elementId = bareId(givenId);
  if (!(scale > 0) || !std::isfinite(scale)) {
    fail(file, elementId, "scale must be a positive number");
    return nullptr;
  }
  // Steps are counted from the display's own scale, so a picture shown at its natural size
  // on any screen is rasterized at exactly the size it is shown and drawn as a plain blit.
  const int step = scaleStep(scale / baseScale_);
  const double stepQ = stepScale(step) * baseScale_;
  const bool onStep = std::abs(stepQ - scale) <= kSameScale * scale;
  PictureRasters& rasters = rasters_[std::make_pair(file, elementId)];
  if (!onStep) {
    auto same = [&](double a) { return std::abs(a - scale) <= kSameScale * scale; };
    auto it = rasters.exact.lower_bound(scale * (1 - kSameScale));
    if (it != rasters.exact.end() && same(it->first)) {
      it->second.lastFrame = std::max(it->second.lastFrame, frame);
      return &it->second;
    }
    if (frame != 0) {
      const bool askedBefore = askedAgain(rasters.seen, scale, frame, same);
      // A scale other pictures have settled at (a screen's, where its pictures are shown at
      // their natural size) is where a picture new on that screen settles too: its exact raster
      // is made at once, not a stand-in first and the exact one two frames later.
      const bool settledElsewhere = std::any_of(settledScales_.begin(), settledScales_.end(), same);
      if ((askedBefore || settledElsewhere) && roomForExact(rasters, frame)) {
        // The stand-ins go first, not held beside the raster that replaces them (a flash at rest
        // larger than the screen).
        dropStandIn(rasters, step, scale);
        auto made = makeRaster(file, elementId, scale);
        if (!made) return nullptr;
        made->lastFrame = frame;
        if (askedBefore) noteSettledScale(scale);
        return &rasters.exact.emplace(scale, std::move(*made)).first->second;
      }
    }
  }
  if (auto it = rasters.steps.find(step); it != rasters.steps.end()) return &it->second;
  if (frame != 0)
    if (Raster* larger = largerStandIn(rasters, file, elementId, stepQ)) return larger;
  // A picture growing or shrinking (a flash zooming to nine times its size) steps from raster
  // to raster: the ones it left more than a frame ago are not kept for a way back, nor a large
  // one it left in the frame before (at a phone's size a flash's steps pass the screen's size),
  // unless made ahead for a size still to come.
  if (frame != 0)
    std::erase_if(rasters.steps, [frame](const auto& e) {
      const Raster& r = e.second;
      return !r.madeAhead && (r.lastFrame + 1 < frame || (r.lastFrame < frame && r.bytes() > kLargeStepBytes));
    });
  auto made = makeRaster(file, elementId, stepQ);
  if (!made) return nullptr;
  return &rasters.steps.emplace(step, std::move(*made)).first->second;
}

size_t PictureCache::prepare(const std::string& givenFile, const std::string& givenId, double scale, int quarter,
                             uint64_t frame) {
  if (frame == 0 || !(scale > 0) || !std::isfinite(scale) || quarter < 0 || quarter > 3) return 0;
  const std::string& file = normalName(givenFile);
  const std::string elementId = bareId(givenId);
  const int step = scaleStep(scale / baseScale_);
  const double stepQ = stepScale(step) * baseScale_;
  const bool onStep = std::abs(stepQ - scale) <= kSameScale * scale;
  PictureRasters& rasters = rasters_[std::make_pair(file, elementId)];
  size_t made = 0;
  Raster* r = nullptr;
  if (onStep) {
    if (auto it = rasters.steps.find(step); it != rasters.steps.end()) r = &it->second;
  } else {
    auto it = rasters.exact.lower_bound(scale * (1 - kSameScale));
    if (it != rasters.exact.end() && std::abs(it->first - scale) <= kSameScale * scale) r = &it->second;
  }
  if (!r && worker_) {
    if (!onStep && !roomForExact(rasters, frame)) return 0;
    Raster ahead = aheadRaster(file, elementId, onStep ? stepQ : scale, quarter);
    ahead.lastFrame = frame;
    ahead.madeAhead = ahead.preparedAhead = true;
    if (onStep)
      rasters.steps.emplace(step, std::move(ahead));
    else
      rasters.exact.emplace(scale, std::move(ahead));
    return 1;  // its pixels are the worker's: none made here
  }
  if (r && r->ahead) {
    r->lastFrame = std::max(r->lastFrame, frame);
    if (quarter == 0 || quarter == r->ahead->quarter) return 0;
    settle(*r);
  }
  if (!r) {
    if (!onStep && !roomForExact(rasters, frame)) return 0;
    auto raster = makeRaster(file, elementId, onStep ? stepQ : scale);
    if (!raster) return 0;
    made = size_t(raster->width) * size_t(raster->height);
    r = onStep ? &rasters.steps.emplace(step, std::move(*raster)).first->second
               : &rasters.exact.emplace(scale, std::move(*raster)).first->second;
  }
  r->lastFrame = std::max(r->lastFrame, frame);
  const bool newRaster = made > 0;
  if (quarter > 0 && !r->turned[quarter - 1]) {
    turnedRaster(givenFile, givenId, scale, quarter, nullptr, nullptr, nullptr, nullptr, frame);
    r->turnedMade[quarter - 1] = 0;  // made for a screen to come, not for a turn passing by
    made += size_t(r->width) * size_t(r->height);
  }
  if (newRaster) r->madeAhead = r->preparedAhead = true;  // after turnedRaster, which counts as a drawing
  return made;
}

SurfacePtr PictureCache::tiltedRaster(const std::string& givenFile, const std::string& givenId, const Matrix& linear,
                                      Point* offset, uint64_t frame) {
  if (frame == 0) return nullptr;
  const std::string& file = normalName(givenFile);
  const std::string elementId = bareId(givenId);
  const Matrix turn{linear.a, linear.b, linear.c, linear.d, 0, 0};
  forgetChoicesBefore(frame);
  auto key = std::make_tuple(file, elementId, turn.a, turn.b, turn.c, turn.d);
  Raster* r = nullptr;
  if (auto it = chosenTilts_.find(key); it != chosenTilts_.end()) {
    r = it->second;
  } else {
    PictureRasters& rasters = rasters_[std::make_pair(file, elementId)];
    for (auto& [m, raster] : rasters.tilted)
      if (m == turn) r = &raster;
    if (!r) {
      const bool askedBefore = askedAgain(rasters.seenTilts, turn, frame, [&](const Matrix& m) { return m == turn; });
      bool room = rasters.tilted.size() < kExactPerPicture;
      if (askedBefore && !room) {
        // The one drawn longest ago goes, unless every one was drawn this very frame.
        auto oldest = std::min_element(rasters.tilted.begin(), rasters.tilted.end(),
                                       [](auto& a, auto& b) { return a.second.lastFrame < b.second.lastFrame; });
        if (oldest->second.lastFrame < frame) rasters.tilted.erase(oldest), room = true;
      }
      if (askedBefore && room) {
        auto made = makeRaster(file, elementId, 1, &turn);
        if (made) {
          rasters.tilted.emplace_back(turn, std::move(*made));
          r = &rasters.tilted.back().second;
        }
      }
    }
    if (r) r->lastFrame = frame;
    chosenTilts_.emplace(std::move(key), r);
  }
  if (!r) return nullptr;
  if (offset) *offset = r->origin;
  return r->surface;
}

// A step raster of more than this many pixels is not made while a larger raster of the picture
// made ahead is kept: a flash growing past the screen, told of at its full size, is shrunk from
// that raster instead of rasterized anew at every step (each one more of a frame's time than the
// last). Pictures growing from rasters made as they were drawn step as ever.
constexpr double kLargeStepPixels = double(1 << 18);

PictureCache::Raster* PictureCache::largerStandIn(PictureRasters& rasters, const std::string& file,
                                                  const std::string& elementId, double scale) {
  if (rasters.exact.empty() && rasters.steps.empty()) return nullptr;
  Document* doc = document(file);
  if (!doc->loadError.empty()) return nullptr;
  std::optional<Rectangle> box =
      elementId.empty() ? std::optional<Rectangle>(doc->box) : elementBox(*doc, file, elementId);
  if (!box || box->width * box->height * scale * scale <= kLargeStepPixels) return nullptr;
  Raster* best = nullptr;
  auto consider = [&](Raster& r) {
    if (r.preparedAhead && r.scale > scale && (!best || r.scale < best->scale)) best = &r;
  };
  for (auto& [q, r] : rasters.exact) consider(r);
  for (auto& [step, r] : rasters.steps) consider(r);
  return best;
}

void PictureCache::noteSettledScale(double scale) {
  auto same = [scale](double s) { return std::abs(s - scale) <= kSameScale * scale; };
  std::erase_if(settledScales_, same);
  settledScales_.insert(settledScales_.begin(), scale);
  if (settledScales_.size() > kSettledScales) settledScales_.pop_back();
}

// A step raster made only to stand in for scale, which now has a raster of its own, is not
// kept beside it (at a phone's size a screen's backdrop is 8 MB), unless this frame chose it;
// nor are the steps of a picture's way there from another step (a flash grown to fill the
// screen leaves two rasters larger than the screen behind it).
void PictureCache::dropStandIn(PictureRasters& rasters, int step, double scale) {
  auto chosenNow = [this](const Raster* r) {
    for (const auto& [key, chosen] : chosen_)
      if (chosen == r) return true;
    return false;
  };
  std::erase_if(rasters.steps, [&](const auto& e) {
    const Raster& r = e.second;
    if (chosenNow(&r)) return false;
    if (e.first != step) return r.servedScale != 0;  // stood in on the way, for a scale now settled
    return !r.servedOthers && std::abs(r.servedScale - scale) <= kSameScale * scale;
  });
}

// At most kExactPerPicture exact rasters: the one least recently used goes, unless every one
// was drawn this very frame (many copies at different sizes), when the newcomer makes do with
// its step raster.
bool PictureCache::roomForExact(PictureRasters& rasters, uint64_t frame) {
  if (rasters.exact.size() < kExactPerPicture) return true;
  auto oldest = std::min_element(rasters.exact.begin(), rasters.exact.end(),
                                 [](auto& a, auto& b) { return a.second.lastFrame < b.second.lastFrame; });
  if (oldest->second.lastFrame >= frame) return false;
  rasters.exact.erase(oldest);
  return true;
}

std::optional<PictureCache::Plan> PictureCache::planRaster(const std::string& file, const std::string& elementId,
                                                           double q, const Matrix* linear) {
  Document* doc = document(file);
  if (!doc->loadError.empty()) {
    fail(file, elementId, doc->loadError);
    return std::nullopt;
  }
  std::optional<Rectangle> box;
  if (!elementId.empty()) {
    box = elementBox(*doc, file, elementId);
    if (!box) return std::nullopt;
  }
  std::string error;
  auto plan = planFor(*doc, box, file, elementId, q, linear, &error);
  if (!plan) fail(file, elementId, error);
  return plan;
}

std::optional<PictureCache::Plan> PictureCache::planFor(const Document& doc, const std::optional<Rectangle>& box,
                                                        const std::string& file, const std::string& elementId, double q,
                                                        const Matrix* linear, std::string* error) {
  // The device-pixel box to cover: the whole page, or the element's ink box padded by two
  // pixels for antialiasing plus, in files with filters, the 10 % a filter region adds by default.
  double left = 0, top = 0, right = std::ceil(doc.box.width * q), bottom = std::ceil(doc.box.height * q);
  if (box) {
    double padX = 2, padY = 2;
    if (doc.hasFilters) padX += 0.1 * box->width * q, padY += 0.1 * box->height * q;
    left = std::floor(box->x * q - padX), top = std::floor(box->y * q - padY);
    right = std::ceil(box->right() * q + padX), bottom = std::ceil(box->bottom() * q + padY);
    if (box->isEmpty()) right = left + 1, bottom = top + 1;  // an empty picture draws nothing, harmlessly
  }
  if (linear) {
    // Turned: the page or the element's box, with its filters' room, taken through linear.
    Rectangle user{0, 0, doc.box.width, doc.box.height};
    if (box) {
      const double grow = doc.hasFilters ? 0.1 : 0;
      user = box->inflated(grow * box->width, grow * box->height);
    }
    Rectangle d = linear->transformRect(user);
    left = std::floor(d.x - 2), top = std::floor(d.y - 2), right = std::ceil(d.right() + 2),
    bottom = std::ceil(d.bottom() + 2);
  }
  // Measured before the sizes become ints: a page of 1e30 units has no int size.
  const double wide = right - left, high = bottom - top;
  if (!(wide <= kMaxRasterSide && high <= kMaxRasterSide)) {
    std::ostringstream size;
    size << wide << "x" << high;
    *error = "raster of " + size.str() + " pixels is too large";
    return std::nullopt;
  }
  Plan plan;
  plan.file = file, plan.elementId = elementId, plan.q = q;
  plan.left = left, plan.top = top, plan.w = int(wide), plan.h = int(high);
  plan.docWidth = doc.box.width, plan.docHeight = doc.box.height;
  if (linear) plan.tilted = true, plan.linear = *linear;
  return plan;
}

std::optional<PictureCache::Raster> PictureCache::makeRaster(const std::string& file, const std::string& elementId,
                                                             double q, const Matrix* linear) {
  auto plan = planRaster(file, elementId, q, linear);
  if (!plan) return std::nullopt;
  RsvgHandle* handle = parsed(file, *document(file));
  if (!handle) return std::nullopt;
  std::string error;
  auto made = renderPlan(handle, *plan, &error);
  if (!made) fail(file, elementId, error);
  return made;
}

std::optional<PictureCache::Raster> PictureCache::renderPlan(RsvgHandle* handle, const Plan& plan, std::string* error) {
  double left = plan.left, top = plan.top;
  const int w = plan.w, h = plan.h;
  const double q = plan.q;
  SurfacePtr surface = makeSurface(std::max(w, 1), std::max(h, 1));
  if (!surface) {
    *error = "cannot make a surface";
    return std::nullopt;
  }
  cairo_t* cr = cairo_create(surface.get());
  // The whole document is laid out shifted so the box's corner lands on pixel (0, 0).
  RsvgRectangle viewport{-left, -top, plan.docWidth * q, plan.docHeight * q};
  if (plan.tilted) {
    cairo_translate(cr, -left, -top);
    cairo_matrix_t m{plan.linear.a, plan.linear.b, plan.linear.c, plan.linear.d, 0, 0};
    cairo_transform(cr, &m);
    viewport = {0, 0, plan.docWidth, plan.docHeight};
  }
  GError* gerror = nullptr;
  gboolean ok;
  if (plan.elementId.empty()) {
    ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  } else {
    // render_layer, not render_element: librsvg 2.54's render_element draws nothing for
    // an element with opacity or a filter anywhere in it.
    std::string sub = "#" + plan.elementId;
    ok = rsvg_handle_render_layer(handle, cr, sub.c_str(), &viewport, &gerror);
  }
  cairo_destroy(cr);
  if (!ok) {
    *error = "cannot render: " + takeError(gerror);
    return std::nullopt;
  }
  cairo_surface_flush(surface.get());
  // Parts drawn in a shared frame (a heroine's earrings on her whole box) are mostly clear:
  // the raster keeps only the box its ink reaches, so a blit of it blends no empty pixels.
  const Rectangle ink = colorBoundsRect(surface.get(), 0xFF000000u, 0, false);
  const Rectangle kept = ink.isEmpty() ? Rectangle{0, 0, 1, 1} : ink;
  bool wasCut = false;
  if (kept.width * kept.height < 0.75 * w * h) {
    if (SurfacePtr cut = cutSurface(surface.get(), kept)) {
      surface = cut;
      left += kept.x, top += kept.y;
      wasCut = true;
    }
  }
  Raster r;
  r.surface = surface;
  r.width = cairo_image_surface_get_width(surface.get());
  r.height = cairo_image_surface_get_height(surface.get());
  r.origin = plan.tilted ? Point{left, top} : Point{left / q, top / q};
  r.scale = q;
  r.opaque = opaqueBox(surface.get());
  r.ink = ink.isEmpty() ? Rectangle{0, 0, 1, 1} : wasCut ? Rectangle{0, 0, kept.width, kept.height} : ink;
  r.uniform = uniformPixel(surface.get());
  return r;
}

std::shared_ptr<const InkHull> PictureCache::inkHull(const std::string& givenFile, const std::string& givenId) {
  auto key = std::make_pair(normalName(givenFile), bareId(givenId));
  if (auto it = hulls_.find(key); it != hulls_.end()) return it->second;
  auto it = rasters_.find(key);
  if (it == rasters_.end()) return nullptr;
  Raster* any = !it->second.steps.empty()   ? &it->second.steps.begin()->second
                : !it->second.exact.empty() ? &it->second.exact.begin()->second
                                            : nullptr;
  if (any) settle(*any);
  if (!any || !any->surface) return nullptr;
  auto hull = std::make_shared<const InkHull>(InkHull::ofRaster(any->surface.get(), any->origin, any->scale));
  hulls_.emplace(std::move(key), hull);
  return hull;
}

SurfacePtr PictureCache::turnedRaster(const std::string& file, const std::string& elementId, double scale, int quarter,
                                      Point* origin, double* rasterScale, Point* trim, Point* turnedSize,
                                      uint64_t frame) {
  Raster* entry = rasterEntry(file, elementId, scale, frame);
  lastOpaque_ = {};
  lastUniform_ = std::nullopt;
  if (!entry || quarter < 1 || quarter > 3) return nullptr;
  if (origin) *origin = entry->origin;
  if (rasterScale) *rasterScale = entry->scale;
  Raster& r = *entry;
  // A raster standing in for another scale is drawn resampled from its upright pixels, turn and
  // all: a turned copy of it would be held for nothing (a flash growing past the screen).
  if (std::abs(r.scale - scale) > kSameScale * scale) return nullptr;
  const int w = r.width, h = r.height;
  const bool sideways = quarter != 2;
  if (turnedSize) *turnedSize = {double(sideways ? h : w), double(sideways ? w : h)};
  SurfacePtr& turned = r.turned[quarter - 1];
  if (!turned) {
    if (!makeTurned(r, quarter)) return nullptr;
    r.turnedMade[quarter - 1] = frame;
    passingCopies_ = passingCopies_ || frame != 0;
  }
  r.turnedFrame[quarter - 1] = std::max(r.turnedFrame[quarter - 1], frame);
  // A picture drawn only turned, at its raster's scale (a game in the phone's turned container),
  // does not keep its upright pixels beside the turned ones: a game's backdrop at a phone's size
  // is 8 MB. They come back from the turned copy should they be asked for.
  if (r.surface && !r.servedUpright && std::abs(r.scale - scale) < 1e-9 * scale) {
    inkHull(file, elementId);  // read from upright pixels, so taken first
    r.surface = nullptr;
  }
  if (trim) *trim = r.trim[quarter - 1];
  lastOpaque_ = r.turnedOpaque[quarter - 1];
  return turned;
}

// Makes the raster's copy turned by quarter quarters, cut to its ink; false when it cannot.
bool PictureCache::makeTurned(Raster& r, int quarter) {
  if (!restoreUpright(r)) return false;
  const int w = r.width, h = r.height;
  const bool sideways = quarter != 2;
  SurfacePtr& turned = r.turned[quarter - 1];
  SurfacePtr upright = r.surface;
  // The clear border around what shows is left out: a picture on a large page blits only its ink.
  const Rectangle& ink = r.ink;
  const int left = int(ink.x), top = int(ink.y), right = int(ink.right()) - 1, bottom = int(ink.bottom()) - 1;
  const bool opaque = r.opaque.x == 0 && r.opaque.y == 0 && r.opaque.width == w && r.opaque.height == h;
  const int cw = right - left + 1, ch = bottom - top + 1;
  // A raster without a see-through pixel (a background) is kept without alpha: drawn over
  // what lies beneath, it is a copy.
  const int tw = sideways ? ch : cw, th = sideways ? cw : ch;
  turned = opaque ? adoptSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, tw, th)) : makeSurface(tw, th);
  if (!turned || cairo_surface_status(turned.get()) != CAIRO_STATUS_SUCCESS) {
    turned = nullptr;
    return false;
  }
  copyTurned(upright.get(), {double(left), double(top), double(cw), double(ch)}, quarter, turned.get(), 0, 0);
  r.cut[quarter - 1] = {double(left), double(top), double(cw), double(ch)};
  // Where the cut's corner lies in the whole turned raster.
  if (quarter == 1) r.trim[0] = {double(h - 1 - bottom), double(left)};
  if (quarter == 2) r.trim[1] = {double(w - 1 - right), double(h - 1 - bottom)};
  if (quarter == 3) r.trim[2] = {double(top), double(w - 1 - right)};
  // The upright opaque box, cut and turned the same way.
  const Rectangle o = r.opaque;
  if (!o.isEmpty()) {
    const double x0 = o.x - left, x1 = o.right() - left, y0 = o.y - top, y1 = o.bottom() - top;
    if (quarter == 1) r.turnedOpaque[0] = {ch - y1, x0, y1 - y0, x1 - x0};
    if (quarter == 2) r.turnedOpaque[1] = {cw - x1, ch - y1, x1 - x0, y1 - y0};
    if (quarter == 3) r.turnedOpaque[2] = {y0, cw - x1, y1 - y0, x1 - x0};
  }
  return true;
}

bool PictureCache::restoreUpright(Raster& r) {
  if (r.surface) return true;
  for (int quarter = 1; quarter <= 3; ++quarter) {
    const SurfacePtr& turned = r.turned[quarter - 1];
    if (!turned) continue;
    SurfacePtr upright = makeSurface(r.width, r.height);
    if (!upright) return false;
    // The turn run backwards: what the turned copy left out was clear, as the new surface is.
    const Rectangle& cut = r.cut[quarter - 1];
    const Rectangle whole{0, 0, double(cairo_image_surface_get_width(turned.get())),
                          double(cairo_image_surface_get_height(turned.get()))};
    copyTurned(turned.get(), whole, 4 - quarter, upright.get(), int(cut.x), int(cut.y));
    r.surface = upright;
    return true;
  }
  return false;
}

}  // namespace engine
