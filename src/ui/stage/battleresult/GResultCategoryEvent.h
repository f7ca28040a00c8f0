#pragma once
// The bonus categories of a reward (party, perfect clear, event, membership,
// hot time), each an off and an on look; lighting one plays its effect and
// sound.

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioSource.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;

class GResultCategoryEvent : public GUIWndBase {
 public:
  enum CategoryType : size_t { Off = 0, On = 1 };
  static constexpr const char* kEffect = "EF_UI_BattleResult_Option";
  static constexpr const char* kSound = "SO_Ui_Result_RewardClass_01";

  std::vector<engine::Ref<engine::GameObject>> Party, Grade, Event, MemberShip, HotTime;
  BOOST_DESCRIBE_CLASS(GResultCategoryEvent, (), (Party, Grade, Event, MemberShip, HotTime), (), ())

  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  engine::Ref<engine::AudioSource> effectSound;

  void onClose() override;
  void ResetUI();
  void SetOn(Type_RewardFlag type);
  void End();
  bool IsOn(Type_RewardFlag type) const;

 private:
  const std::vector<engine::Ref<engine::GameObject>>* Of(Type_RewardFlag type) const;
};
