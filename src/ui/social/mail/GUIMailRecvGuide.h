#pragma once
// The summary after a take-all: what was taken, merged by item (gold as item
// 1), on up to three slots of a grid or, from four entries on, in a list; its
// close button tells when some mail stayed in the tab. GUIWindowMailRecvGuide
// is its modal shell with the black panel, from "Mail_RewardGuide".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Grid;
}
class GUIContentSlot;
class GUIScrollView;

class GUIMailRecvGuide : public GUIWndBase {
 public:
  static constexpr const char* kSlotTemplate = "Mail_ItemRewardSlot";
  static constexpr size_t kGridMax = 3;
  struct GMailItem {
    int32_t ItemId = 0;
    int32_t Amount = 0;
    bool operator==(const GMailItem&) const = default;
  };

  engine::Ref<engine::Grid> m_ItemGrid;
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIMailRecvGuide, (), (m_ItemGrid, m_ScrollView), (), ())

  std::vector<engine::Ref<GUIContentSlot>> m_Slots;
  std::vector<GMailItem> m_Data;
  bool m_IsInvenLack = false;

  void Begin(const std::vector<GMailMessage>& datas, bool IsInvenLack);
  void MergeData(const std::vector<GMailMessage>& data);
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void OnClose();
  void OnGoEquip();
  void onClose() override;
};

class GUIWindowMailRecvGuide : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Mail_RewardGuide";
  // The typed show: the guide on the mails taken, and whether the bag ran
  // short.
  void Begin(const std::vector<GMailMessage>& datas, bool IsInvenLack);
  void onCreate() override;
  bool onBack() override;
};
