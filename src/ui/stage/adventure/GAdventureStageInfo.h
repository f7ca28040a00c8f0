#pragma once
// One stage button of the adventure map, laid out in the map's template. When
// made it checks that the NPC face is ready for an icon; OnFree gives the face
// back to the texture pool.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

class GUIKavraFont;
class GUIRadioCtrl;
namespace engine {
class Label;
class TextureWidget;
class Widget;
}  // namespace engine

class GAdventureStageInfo : public engine::Behaviour {
 public:
  void Awake() override;
  void OnFree();

  GAdventureStageInfo* NextStage() const { return m_NextStage.Get(); }
  void SetNextStage(GAdventureStageInfo* next) { m_NextStage.Reset(next); }

  int32_t nAreaID = 0;
  int32_t nStageID = 0;
  engine::Ref<GUIKavraFont> m_lbNumber;
  engine::Ref<engine::TextureWidget> m_NPCFace;
  engine::Ref<GUIRadioCtrl> mLevel_Normal;
  engine::Ref<engine::Label> m_lbStarCount_Normal;
  engine::Ref<GUIRadioCtrl> mLevel_Hard;
  engine::Ref<engine::Label> m_lbStarCount_Hard;
  engine::Ref<GUIRadioCtrl> mLevel_Hell;
  engine::Ref<engine::Label> m_lbStarCount_Hell;
  engine::Ref<engine::GameObject> m_DisibleObj;
  engine::Ref<engine::Widget> m_EffectAttachRoot;

  BOOST_DESCRIBE_CLASS(GAdventureStageInfo, (),
                       (nAreaID, nStageID, m_lbNumber, m_NPCFace, mLevel_Normal, m_lbStarCount_Normal, mLevel_Hard,
                        m_lbStarCount_Hard, mLevel_Hell, m_lbStarCount_Hell, m_DisibleObj, m_EffectAttachRoot),
                       (), ())

 private:
  engine::Ref<GAdventureStageInfo> m_NextStage;
};
