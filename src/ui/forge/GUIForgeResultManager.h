#pragma once
// The result presentation every successful forge operation ends on: a
// top-most window that pauses the music, lights a flash behind the result
// (0.4 s after the show), then reveals the operation's result screen with a
// front flash and a sound, and takes the confirm (button or back key) only
// once the show has run for 4 s (or the template ends it early). The big item
// icon is shared by the three result screens; it goes back to the pool when
// the window closes, however it closes.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "core/GTimer.h"
#include "ui/framework/GUIWindowBase.h"
#include "world/objects/GDummyDataInfo.h"

namespace engine {
class AudioSource;
}
class GItem;
class GUIContentSlot;
class GUIReinforceResult;
class GUIPromotionResult;
class GUICarvingResult;

// The results the presentation shows: the item before and after a
// reinforcement or a promotion, the item and the stone set into it, the item
// and the socket whose stone was upgraded (with the stone's level when the
// level-up was sent; 0: the level the item's record holds when it shows).
struct ForgeReinforceResult {
  GDummyDataInfo oldItem;
  std::shared_ptr<GItem> newItem;
};
BOOST_DESCRIBE_STRUCT(ForgeReinforceResult, (), (oldItem, newItem))
struct ForgePromotionResult {
  GDummyDataInfo oldItem;
  std::shared_ptr<GItem> newItem;
};
BOOST_DESCRIBE_STRUCT(ForgePromotionResult, (), (oldItem, newItem))
struct ForgeCarvingAddResult {
  std::shared_ptr<GItem> item;
  std::shared_ptr<GItem> stone;
};
BOOST_DESCRIBE_STRUCT(ForgeCarvingAddResult, (), (item, stone))
struct ForgeCarvingUpgradeResult {
  std::shared_ptr<GItem> item;
  int32_t socket = 0;
  int32_t sentLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ForgeCarvingUpgradeResult, (), (item, socket, sentLevel))
using ForgeResult =
    std::variant<ForgeReinforceResult, ForgePromotionResult, ForgeCarvingAddResult, ForgeCarvingUpgradeResult>;

class GUIForgeResultManager : public GUIWndBase {
 public:
  float EffectLength = 0;
  engine::Ref<GUIReinforceResult> Reinforce;
  engine::Ref<GUIPromotionResult> Promotion;
  engine::Ref<GUICarvingResult> Carving;
  BOOST_DESCRIBE_CLASS(GUIForgeResultManager, (), (EffectLength, Reinforce, Promotion, Carving), (), ())

  void onShow(const ObjectArray& param) override;
  void onClose() override;
  void onUpdate() override;

  void SetItemIcon();
  void SetAction(std::function<void()> nextStepEvt) { confirmEvent = std::move(nextStepEvt); }
  void ShowReinforceResult(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem);
  void ShowPromotionResult(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem);
  void ShowCarvingAddResult(const std::shared_ptr<GItem>& item, const std::shared_ptr<GItem>& stones);
  void ShowCarvingUpgradeResult(const std::shared_ptr<GItem>& upgradeItem, int32_t selectSocketIndex,
                                int32_t sentLevel = 0);

  void OnReinforceResult();
  void OnPromotionResult();
  void OnCarvingAddStoneResult();
  void OnCarvingUpgradeStoneresult();
  void StartFx(std::function<void()> complete);
  void StartFrontFx();
  void EventEnd() { IsEnd = true; }
  void OnConfirm();
  void SetItemIconEmpty();

  bool IsEnd = false;
  GUIContentSlot* ItemIcon() const { return m_ItemIcon.Get(); }

 private:
  std::function<void()> confirmEvent;
  engine::AudioSource* effSound = nullptr;
  engine::Ref<GUIContentSlot> m_ItemIcon;
  GTimer m_Timer;
};

class GUIWindowForgeResultManager : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // The back key confirms (when the show has ended) and never reaches the
  // windows below.
  bool onBack() override;
  GUIForgeResultManager* Part() const { return wnd.Get(); }
  // The typed show: the presentation of `result`, whose confirm runs
  // `onConfirm`.
  void Begin(const ForgeResult& result, std::function<void()> onConfirm);

 private:
  engine::Ref<GUIForgeResultManager> wnd;
};
