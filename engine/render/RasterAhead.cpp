#include "engine/render/RasterAhead.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Picture.h"
#include "engine/raster/PictureCache.h"

namespace engine {

namespace {

// How the drawing turns a picture drawn through m: 1 to 3 quarters clockwise, 0 upright, -1
// otherwise (a turn that settles later, or a mirror), as the picture itself tells them apart.
int quarterOf(const Matrix& m) {
  auto zero = [](double v) { return std::abs(v) < 1e-9; };
  auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  if (zero(m.a) && zero(m.d) && m.b > 0 && same(m.b, -m.c)) return 1;
  if (zero(m.c) && zero(m.b) && m.a < 0 && same(m.a, m.d)) return 2;
  if (zero(m.a) && zero(m.d) && m.b < 0 && same(m.b, -m.c)) return 3;
  if (zero(m.b) && zero(m.c)) return 0;
  return -1;
}

}  // namespace

void RasterAhead::add(const DisplayObject& tree, const DisplayObject& parent, const Matrix& stageToDevice) {
  // The device matrix worked out top down, product by product as the drawing works it out.
  if (!parent.isOnStage()) return;
  std::vector<const DisplayObject*> path;  // below the stage, whose own transform is the drawing's
  for (const DisplayObject* p = &parent; p->parent(); p = p->parent()) path.push_back(p);
  Matrix toDevice = stageToDevice;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (!(*it)->visible()) return;
    toDevice = (*it)->matrix().concat(toDevice);
  }
  collect(tree, tree.matrix().concat(toDevice));
}

void RasterAhead::collect(const DisplayObject& obj, const Matrix& toDevice) {
  if (!obj.visible() || obj.isMask()) return;
  if (const auto* picture = dynamic_cast<const Picture*>(&obj)) {
    const int quarter = quarterOf(toDevice);
    const double scale = std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
    if (quarter >= 0 && scale > 0) jobs_.push_back({picture->file(), picture->elementId(), scale, quarter});
    return;
  }
  if (const auto* c = obj.asContainer())
    for (const auto& ch : c->children()) collect(*ch, ch->matrix().concat(toDevice));
}

size_t RasterAhead::work(PictureCache& pictures, uint64_t frame, size_t pixelBudget) {
  size_t made = 0;
  while (!jobs_.empty() && (made == 0 || made < pixelBudget)) {
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    made += pictures.prepare(job.file, job.elementId, job.scale, job.quarter, frame);
    made_.push_back({{job.file, job.elementId}, frame});
  }
  return made;
}

void RasterAhead::holdInto(std::set<std::pair<std::string, std::string>>& shown, uint64_t frame) {
  std::erase_if(made_, [frame](const auto& m) { return m.second + kHeldFrames < frame; });
  for (const auto& [picture, when] : made_) shown.insert(picture);
  for (const Job& job : jobs_) shown.emplace(job.file, job.elementId);
}

}  // namespace engine
