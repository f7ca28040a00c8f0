#pragma once
// Lightning lines through a row of targets (chain spells, linked auras): an
// instance of an effect template under "Effects/" whose lightning-bolt path is
// given the targets and a lifetime. The line is neither pooled nor tracked: the
// bolt component counts its lifetime down and destroys its object.
// A scene object kept across scene loads, made on first use.

#include <string>
#include <vector>

#include "core/GSingletoneByComponent.h"

class GLineFxMgr : public GSingletoneByComponent<GLineFxMgr> {
 public:
  // The line's scene object, or null for fewer than two targets or a template
  // without a lightning-bolt path.
  engine::GameObject* FxStart(const std::string& name, const std::vector<engine::GameObject*>& listTarget,
                              float durationTime);
};
