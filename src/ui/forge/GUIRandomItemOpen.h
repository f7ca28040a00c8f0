#pragma once
// The roulette of an item-box opening: for 3 s (or until skipped) it shows,
// every frame, a random one of the items the box can hold (the lottery rows
// of the box's reward group) and fills its gauge; then it asks for the result
// flash and closes. The rewards themselves are the server's. A box whose
// reward group has no candidate goes to the flash at once. The back key does
// nothing.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "net/protocol/GRewardInfo.h"
#include "ui/framework/GUIWindowBase.h"

class DBC_Item;
class GUIFx;
class GUIKavraFont;
namespace engine {
class TextureWidget;
class Widget;
}  // namespace engine

class GUIRandomItemOpen : public GUIWndBase {
 public:
  engine::Ref<engine::TextureWidget> Icon;
  engine::Ref<GUIKavraFont> Grade;
  engine::Ref<GUIKavraFont> Name;
  engine::Ref<engine::Widget> Gauge;
  int32_t WidgetGaugemax = 447;
  BOOST_DESCRIBE_CLASS(GUIRandomItemOpen, (), (Icon, Grade, Name, Gauge, WidgetGaugemax), (), ())

  float m_MaxTick = 3.0f;

  // The roulette of the box set by SetInfo starts.
  void onShow(const ObjectArray& Param) override;
  // The rewards, the box's slot and the number of boxes opened, for the next show.
  void SetInfo(std::vector<GRewardInfo> rewards, int32_t itemSlot, int32_t count);
  void onUpdate() override;
  void onClose() override;
  // Bound in the template: ends the roulette at once.
  void Openimmediately();

  bool IsStart() const { return isStart; }
  float Tick() const { return m_Tick; }
  const std::vector<const DBC_Item*>& Candidates() const { return m_ItemInfo; }

 private:
  void EndProcess();
  void ShowCandidate(const DBC_Item& item);

  std::vector<const DBC_Item*> m_ItemInfo;
  float m_Tick = 0;
  bool isStart = false;
  std::shared_ptr<GUIFx> m_FX;
  std::vector<GRewardInfo> m_Data;
  int32_t m_ItemSlot = 0;
  int32_t m_OpenCount = 0;
};

class GUIWndRandomItemOpen : public GUIWindow {
 public:
  void onCreate() override;
  // Shows the roulette of the box opened.
  static GUIWndRandomItemOpen* ShowRoulette(std::vector<GRewardInfo> rewards, int32_t itemSlot, int32_t count);
  bool onBack() override { return true; }
};
