#pragma once
// The per-layer culling distances of a field scene, given to every camera
// when the component is created: the scene's own entries, then 25 for "FX"
// and 30 for "Player", "Monster" and "Npc" (written last, so they always
// hold), which the device settings' cull distances follow.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

struct DistanceCullLayer {
  std::string LayerName;
  float Distance = 100;
};
BOOST_DESCRIBE_STRUCT(DistanceCullLayer, (), (LayerName, Distance))

class GBgDistanceCull : public engine::Behaviour {
 public:
  std::vector<DistanceCullLayer> m_LayerName;
  BOOST_DESCRIBE_CLASS(GBgDistanceCull, (), (m_LayerName), (), ())

  // The scene's instance, looked up in the loaded scenes on first use.
  static GBgDistanceCull* Get();
  void Awake() override { SetDistanceCull(); }
  void SetDistanceCull();
  // Editing aid: an entry of distance 100 for every named layer without one.
  void SetDistanceCullLayer();

 private:
  static inline engine::Ref<GBgDistanceCull> _instance;
};
