/*
 * Walks an object tree depth first and appends one line per object to a single string, passed by
 * reference down the recursion. Each line is built from the object's own state and its components
 * in their stored order, so the same tree gives the same text. Nothing in the tree is changed.
 */
#include "engine/widgets/WidgetDump.h"

#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"

namespace engine {

namespace {
std::string Num(float v) {
  std::ostringstream o;
  if (std::fabs(v - std::round(v)) < 1e-3f) o << static_cast<long>(std::lround(v));
  else o << v;
  return o.str();
}

void DumpObject(const GameObject* go, int level, std::string& out) {
  out.append(static_cast<size_t>(level) * 2, ' ');
  out += go->GetName();
  if (!go->activeSelf()) out += " (inactive)";
  for (const auto& c : go->components()) {
    if (const auto* p = dynamic_cast<const Panel*>(c.get())) {
      out += " Panel{depth=" + std::to_string(p->depth()) + " queue=" + std::to_string(p->startingRenderQueue()) +
             " calls=" + std::to_string(p->drawCallCount()) + "}";
      if (!p->enabled()) out += "(off)";
    } else if (const auto* w = dynamic_cast<const Widget*>(c.get())) {
      const Vector3 pos = go->transform()->localPosition();
      const Vector3 s = go->transform()->localScale();
      const auto lc = w->localCorners();
      // The corner is scaled and added to the position, but rotation is ignored and the size stays
      // unscaled: a centred 100 x 40 widget at the origin with scale 2 prints -100,-40,100,40.
      out += std::string(" ") + w->kind() + "{depth=" + std::to_string(w->depth()) + " rect=" + Num(pos.x + lc[0].x * s.x) +
             "," + Num(pos.y + lc[0].y * s.y) + "," + std::to_string(w->width()) + "," + std::to_string(w->height());
      if (std::string text = w->dumpText(); !text.empty()) out += " \"" + text + "\"";
      out += "}";
      if (!w->enabled()) out += "(off)";
    } else if (const auto* col = dynamic_cast<const WidgetCollider*>(c.get())) {
      out += col->enabled() ? " Collider" : " Collider(off)";
    }
  }
  out += '\n';
  // Children of inactive objects are listed too.
  for (const Transform* child : go->transform()->children()) DumpObject(child->gameObject(), level + 1, out);
}
}  // namespace

std::string WidgetDump::Text(const GameObject* root) {
  std::string out;
  if (root) DumpObject(root, 0, out);
  return out;
}

}  // namespace engine
