#pragma once
// One card object of the battle hand (in the hand, in the draw pile, in the
// chase row or flying between them), an instance of the card window's card
// template. It shows one card row, works out its MP cost under the server's
// MP modifiers, tests the block modifiers, shows the school-combo effect,
// reports its touches to the hand manager and plays its own movements.
//
// Movements: a card has at most one animation sequence, whose id is its
// object's instance id (TweenId), as the other id'd tweens of the interface
// take theirs, so a card's id meets no other tween's (RefID, the battle's
// running count of card objects, is small and would); a new movement stops
// the running one without completing it (its end callback never runs),
// KillTween(true) brings it to its end (the callback runs). The end callback receives the card; it may be destroyed by then only
// through the card's own OnUse.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "ui/cards/hand/GUICardNode.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

namespace engine {
class Tween;
}  // namespace engine
class DBC_Card;
class GUICardName;
class GUIKavraFont;
class GUIActiveMgr;
class GUIFx;
struct MpModifier;
struct CardBlockModifier;
namespace engine {
class Panel;
class Grid;
class Sprite;
class TextureWidget;
class WidgetCollider;
}  // namespace engine

class GUICard : public engine::Behaviour {
 public:
  enum class ConsumeType : int32_t { None = 0, Mp = 1 };
  using OnEndCallback = std::function<void(GUICard*)>;

  engine::Ref<engine::GameObject> m_Front;
  engine::Ref<engine::GameObject> m_Back;
  engine::Ref<engine::GameObject> m_Lock;
  engine::Ref<GUICardName> m_CardName;
  engine::Ref<engine::WidgetCollider> m_BoxCollider;
  engine::Ref<engine::GameObject> m_CastEffect;
  engine::Ref<engine::Panel> m_BasePanel;
  engine::Ref<GUIKavraFont> m_Label_Mana;
  engine::Ref<GUIKavraFont> m_Label_Type;
  engine::Ref<GUIKavraFont> m_Label_Short;
  engine::Ref<engine::TextureWidget> m_Sprite_Icon;
  engine::Ref<engine::Sprite> m_Sprite_Faction;
  engine::Ref<engine::Grid> m_GradeGrid;
  engine::Ref<GUIActiveMgr> m_Grade;
  engine::Ref<engine::GameObject> m_FXParent;
  BOOST_DESCRIBE_CLASS(GUICard, (),
                       (m_Front, m_Back, m_Lock, m_CardName, m_BoxCollider, m_CastEffect, m_BasePanel, m_Label_Mana,
                        m_Label_Type, m_Label_Short, m_Sprite_Icon, m_Sprite_Faction, m_GradeGrid, m_Grade,
                        m_FXParent),
                       (), ())

  void Awake() override;
  void OnEnable() override;
  void Update() override { ChooseFace(); }
  void OnDestroy() override;

  // --- display and cost ---
  void SetCardInfo(uint32_t cardID, const std::vector<MpModifier>& mpModifiers);
  void CalcMp(const std::vector<MpModifier>& mpModifiers);
  void UpdateVaildCard(int32_t mp, int32_t hp);
  void OnChangeMp(int32_t mp);
  void OnChangeHp(int32_t hp);
  ConsumeType GetConsume() const { return m_ConsumeType; }
  bool IsBlock(const std::vector<CardBlockModifier>& blockModifiers);
  bool IsAutoVaildCard() const;

  // --- effects and look ---
  void SetPactionEffect(int32_t school);
  void CreateTacicsComboFX(int32_t eSchool);
  void SetTacicsEffectDisable();
  void OnVisible(bool visible);
  void SetGrayScale(bool enable);
  void SetBoxCollier(bool active);
  void SetBoxCollierCenter(float center);
  void FadeOut();
  void FadeIn();
  void OnBlendAlpha(float duration);
  void OnNameFadeIn(const DBC_Card* card);
  void OnNameFadeOut();
  void SetCardActive(bool active);
  engine::Panel* GetBasePanel() const { return m_BasePanel.Get(); }
  void SetMaterialSorting(engine::GameObject* effect, int offset);

  // --- movement ---
  void MoveStart(const std::vector<CardNode>& nodes, OnEndCallback callback, engine::Ease ease = engine::Ease::Unset);
  void MoveStart(const std::vector<CardNode>& nodes, OnEndCallback callback, bool /*randomRotate*/,
                 engine::Ease ease) {
    MoveStart(nodes, std::move(callback), ease);
  }
  void Move(const std::vector<CardNode>& nodes, OnEndCallback callback, engine::Ease ease = engine::Ease::Unset);
  void Move(const std::vector<CardNode>& nodes, OnEndCallback callback, bool /*randomRotate*/, engine::Ease ease) {
    Move(nodes, std::move(callback), ease);
  }
  void UseMove(const std::vector<CardNode>& nodes, OnEndCallback callback);
  void MovePosition(const engine::Vector3& position, const engine::Vector3& angle, const engine::Vector3& scale,
                    float duration, float delay, OnEndCallback callback, engine::Ease ease = engine::Ease::Unset);
  // The hand's layout move: MovePosition with no delay, callback or ease,
  // unless the card's last move was this layout move to the same pose and is
  // still under way, or ended there with the card still in that pose.
  void MoveToLayout(const engine::Vector3& position, const engine::Vector3& angle, const engine::Vector3& scale,
                    float duration);
  void Rotate(const engine::Vector3& angle, float duration, OnEndCallback callback);
  void KillTween(bool complete);
  void OnUse();
  void OnComplete();

  // --- touch ---
  void OnCardPress();
  void OnCardRelease();
  void OnCardDragOver();
  void OnCardDragOut() {}
  // The template's press binding: press and release of the card's trigger.
  void OnCardTouch(engine::GameObject* /*go*/, bool pressed) {
    if (pressed)
      OnCardPress();
    else
      OnCardRelease();
  }

  // The last movement's target pose (the layout's answer, for tests and tools).
  const engine::Vector3& TargetPosition() const { return m_TargetPosition; }
  const engine::Vector3& TargetAngles() const { return m_TargetAngles; }
  const engine::Vector3& TargetScale() const { return m_TargetScale; }
  bool IsGray() const { return m_bGray; }
  bool IsFadedOut() const { return m_bFadeOut; }
  bool HasComboFx() const { return static_cast<bool>(m_TacicsComboFX); }
  int32_t CurrentComboFaction() const { return m_eCurrentComboFaction; }

  ConsumeType m_ConsumeType = ConsumeType::None;
  OnEndCallback m_Callback;
  bool m_CardStartRelease = false;
  bool m_bFadeOut = false;
  GUITweenAlphaCtrl m_TweenAlphaCtrl;
  std::shared_ptr<GUIFx> m_TacicsComboFX;
  int32_t m_eCurrentComboFaction = 0;

  int32_t RefID = 0;
  // The id of the card's animation sequence.
  int64_t TweenId() const { return GetInstanceID(); }
  uint32_t CardID = 0;
  const DBC_Card* CardMDB = nullptr;
  int32_t UseMp = 0;

 private:
  struct Step {
    engine::Vector3 position, angles, scale;
    float duration = 0, delay = 0;
    bool rotateOnly = false;
    engine::Ease stepEase = engine::Ease::Unset;
  };
  void Play(const std::vector<Step>& steps, OnEndCallback callback, engine::Ease ease);
  static Step StepOf(const CardNode& node, engine::Ease stepEase = engine::Ease::Unset);
  void ChooseFace();
  void Fade(float duration, float from, float to);

  engine::Vector3 m_TargetPosition, m_TargetAngles, m_TargetScale{1, 1, 1};
  bool m_bGray = false;
  // The sequence of the last move, and whether it was a layout move.
  std::shared_ptr<engine::Tween> m_LastMove;
  bool m_LastMoveIsLayout = false;
  float m_LayoutDuration = 0;
};
