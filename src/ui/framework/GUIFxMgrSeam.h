#pragma once
// The interface-effect seam answered by the effect manager: the callers that
// still hold effects by plain pointer reach GUIFxMgr through it. The manager
// keeps every effect it made listed until it is removed, so a pointer handed
// out stays valid until Remove or ClearFx.

#include "core/GSeams.h"

class GUIFxMgrSeam : public GUIFxSeam {
 public:
  GUIFx* AddFx(engine::Component* targetWidget, const std::string& name, bool renderBack, bool attach,
               int layer) override;
  GUIFx* AddFx(const engine::Vector3& worldPos, const std::string& name, int layer, bool renderBack) override;
  void Remove(GUIFx* fx) override;
  void ClearFx() override;
  void DestroyManager() override;
};
