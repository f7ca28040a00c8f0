#pragma once
// The shared animation curves that interface tweens and projectile flights
// read, by curve type; the curves come with the manager's template
// ("Manager/CurveMgr"). A missing curve reads as none.

#include <boost/describe/class.hpp>

#include <vector>

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneByComponent.h"
#include "engine/anim/AnimationCurve.h"

class GAnimCurveMgr : public GSingletoneByComponent<GAnimCurveMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "Manager/CurveMgr", true)

 public:
  enum class eType : int32_t {
    LootingFxCreate = 0,
    Linear = 1,
    Arch = 2,
    Flat = 3,
    InverseLinear = 4,
    InOutBackLongStay = 5,
    SmoothStop = 6,
    eMax = 7
  };

  // The curve of the type (shared, not copied); null when the list lacks it.
  const engine::AnimationCurve* GetData(eType type) const;

  std::vector<engine::AnimationCurve> m_ListCurve;
  BOOST_DESCRIBE_CLASS(GAnimCurveMgr, (), (m_ListCurve), (), ())
};
