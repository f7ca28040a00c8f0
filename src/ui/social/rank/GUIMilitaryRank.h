#pragma once
// The military-rank page: the current and next rank, the points, the five
// military abilities with a grow button each (usable below the rank's cap,
// capped at it), a pentagon chart of the abilities against the cap, and the
// list of every rank (highest first) opened on the current one. A grow asks
// first, then sends MILITARY_GROW when the points suffice; the answer comes
// back through Begin. An answer that carries a rank-up blocks touches for 5 s,
// pauses the music, plays the rank-up effect and sound, shows the rank-up
// result after 3 s, redraws the page from the player data and takes the effect
// away 1.25 s later. The music resumes when the result is left; a page closed
// before the result shows resumes it itself.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "masterdata/types/Type_Ability.h"
#include "ui/framework/GUIWndBase.h"

class DBC_MilitaryRank;
class GUIFx;
class GUIKavraFont;
class GUIPolygons;
class GUIScrollView;
struct NDMilitaryGrow;
namespace engine {
class AudioSource;
class Widget;
}  // namespace engine

class GUIMilitaryRank : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> CurRankName, RankPoint, NextRankName;
  engine::Ref<GUIKavraFont> Abi_Str;
  engine::Ref<engine::GameObject> Btn_Str_On, Btn_Str_Off;
  engine::Ref<GUIKavraFont> Abi_Int;
  engine::Ref<engine::GameObject> Btn_Int_On, Btn_Int_Off;
  engine::Ref<GUIKavraFont> Abi_Con;
  engine::Ref<engine::GameObject> Btn_Con_On, Btn_Con_Off;
  engine::Ref<GUIKavraFont> Abi_Wis;
  engine::Ref<engine::GameObject> Btn_Wis_On, Btn_Wis_Off;
  engine::Ref<GUIKavraFont> Abi_Vit;
  engine::Ref<engine::GameObject> Btn_Vit_On, Btn_Vit_Off;
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIPolygons> m_Pentagon, m_PentagonBG;
  engine::Ref<engine::Widget> EffectCreatePos;
  BOOST_DESCRIBE_CLASS(GUIMilitaryRank, (),
                       (CurRankName, RankPoint, NextRankName, Abi_Str, Btn_Str_On, Btn_Str_Off, Abi_Int, Btn_Int_On,
                        Btn_Int_Off, Abi_Con, Btn_Con_On, Btn_Con_Off, Abi_Wis, Btn_Wis_On, Btn_Wis_Off, Abi_Vit,
                        Btn_Vit_On, Btn_Vit_Off, m_ScrollView, m_Pentagon, m_PentagonBG, EffectCreatePos),
                       (), ())

  std::vector<const DBC_MilitaryRank*> m_Datas;  // every rank, the highest first
  const DBC_MilitaryRank* m_Data = nullptr;      // the current rank
  std::shared_ptr<GUIFx> m_Fx;
  bool isFirstOpen = true;
  Type_Ability m_SelectType = Type_Ability::Strength;

  // Drawn from the player data on every show.
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  // Drawn from a MILITARY_GROW answer, after the show.
  void Begin(const NDMilitaryGrow& data);
  // Shows the page in its shell (GUIWindowMilitaryRank) drawn from the answer.
  static void ShowGrowth(const NDMilitaryGrow& data);

  void OnGrow_Str() { OnConfirm(Type_Ability::Strength); }
  void OnGrow_Int() { OnConfirm(Type_Ability::Intelligence); }
  void OnGrow_Vit() { OnConfirm(Type_Ability::Vitality); }
  void OnGrow_Wis() { OnConfirm(Type_Ability::Wisdom); }
  void OnGrow_Con() { OnConfirm(Type_Ability::Concentration); }
  void ExplainRank();
  void OnConfirm(Type_Ability type);
  void OnConfirmStep2();
  void ChangeScroll(engine::GameObject* rowObject, int wrapIndex, int realIndex);

  // The chart's weights in the order Strength, Vitality, Wisdom,
  // Concentration, Intelligence: value over the cap, 0 shown as 0.1 (also
  // every weight when the cap is not above 0).
  static std::vector<float> Weights(const std::vector<float>& values, int32_t maxGrade);

 private:
  void LoadRanks();
  void SetMilitaryAbility(const NDMilitaryGrow* data);
  void SetPentagon(const std::vector<float>& weights);
  engine::Routine RankUp(const DBC_MilitaryRank* rank);
  // Stops a running rank-up and takes its effect and sound away.
  void EndRankUp(bool resumeMusic);
  void ClearRankUpEffect();

  engine::Coroutine m_RankUp;
  engine::Ref<engine::AudioSource> m_Sound;
  bool m_PausedMusic = false;  // by a rank-up whose result has not shown yet
};
