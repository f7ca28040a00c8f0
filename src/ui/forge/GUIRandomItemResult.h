#pragma once
// The result screen of an item-box opening. The reward slots fly out from the
// centre to their places of the layout of the reward count (0.2 s, all
// together); 1.5 s later the end buttons show: confirm, retry from the same
// stack (disabled without enough boxes left or room in the bag) or, for a box
// bought in the shop, buying it again while the shop allows it. A result of
// no reward reaches the end the same way. The back key confirms at the end
// and does nothing before.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/tween/Sequence.h"
#include "net/protocol/GRewardInfo.h"
#include "ui/forge/GUIPopupRandomBoxResult.h"

class GUIFx;
class GUIItemSlot;
class GUIKavraFont;
namespace engine {
class AudioSource;
class Sprite;
class Table;
}  // namespace engine

using GUIRandomItemResultBase = GUIPopupRandomBoxResult<GRewardInfo>;

class GUIRandomItemResult : public GUIRandomItemResultBase {
 public:
  engine::Ref<engine::GameObject> m_ShopBtn;
  engine::Ref<GUIKavraFont> m_ShopText;
  engine::Ref<engine::Sprite> m_ShopGoods;
  engine::Ref<engine::GameObject> m_GridBtn;
  engine::Ref<engine::Table> ButtonTable;
  engine::Ref<engine::GameObject> ButtonGroup;
  engine::Ref<engine::GameObject> RetryActive;
  engine::Ref<engine::GameObject> RetryDisactive;
  engine::Ref<GUIKavraFont> RetryLabel;
  engine::Ref<GUIKavraFont> RetryBlockerLabel;
  BOOST_DESCRIBE_CLASS(GUIRandomItemResult, (GUIRandomItemResultBase),
                       (m_ShopBtn, m_ShopText, m_ShopGoods, m_GridBtn, ButtonTable, ButtonGroup, RetryActive,
                        RetryDisactive, RetryLabel, RetryBlockerLabel),
                       (), ())

  void SetInfo(const std::vector<GRewardInfo>& list, int32_t slot, int32_t itemCount) override;
  void SetValue(engine::GameObject* layout, const std::vector<GRewardInfo>& rewards, int32_t count,
                int32_t slot) override;
  void onClose() override;

  // Bound in the template.
  void OnRetryOpen();
  void On_ShopingAgain();

  bool IsEnd() const { return m_IsEnd; }
  int32_t ItemCount() const { return m_ItemCount; }
  const std::vector<engine::Ref<GUIItemSlot>>& Slots() const { return m_Slots; }

 private:
  void SetSlot(const GRewardInfo& reward, GUIItemSlot& slot);
  engine::Routine EndRoutine();
  void ShopEndButtons();
  void BagEndButtons();
  void Dispose();

  std::vector<GRewardInfo> m_ResultItem;
  engine::Ref<engine::GameObject> m_CurObj;
  int32_t m_ItemCount = 0;
  int32_t m_RetryTargetSlot = 0;
  std::vector<engine::Ref<engine::AudioSource>> m_SoundList;
  std::vector<std::shared_ptr<GUIFx>> m_Fx;
  std::vector<engine::Ref<GUIItemSlot>> m_Slots;
  std::shared_ptr<engine::Sequence> sequence;
  engine::Coroutine m_Coroutine;
  bool m_IsEnd = false;
};

class GUIWndRandomItemResult : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
  void SetInfo(const std::vector<GRewardInfo>& list, int32_t slot, int32_t count, int32_t shopId);
  // The typed show: the box's rewards, from the bag's slot or the shop's row.
  void Begin(const std::vector<GRewardInfo>& list, int32_t slot, int32_t count, int32_t shopId) {
    onShow({});
    SetInfo(list, slot, count, shopId);
  }
  GUIRandomItemResult* Part() const { return m_RandomBoxResult.Get(); }

 private:
  engine::Ref<GUIRandomItemResult> m_RandomBoxResult;
};
