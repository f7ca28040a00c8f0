#pragma once
// The character window: one tab bar over three content windows, the equipment
// page, the military rank window and the storage. It opens on a content, the
// PrefabName its Begin names (or the command verbs' one parameter); showing it
// again with another switches the content (the old one closes first). The equipment page and
// the storage are opened directly; the military rank window (ui/social) by its
// class name, through the window seam.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/PrefabName.h"

class GUICharacterFlag : public GUIWndBase {
 public:
  enum class CharFlag : int32_t { Equipment = 0, MilitaryRank = 1, Store = 2 };

  engine::Ref<engine::GameObject> EquipmentButton;
  engine::Ref<engine::GameObject> EquipmentButton_A;
  engine::Ref<engine::GameObject> RankButton;
  engine::Ref<engine::GameObject> RankButton_A;
  engine::Ref<engine::GameObject> StoreButton;
  engine::Ref<engine::GameObject> StoreButton_A;
  BOOST_DESCRIBE_CLASS(GUICharacterFlag, (),
                       (EquipmentButton, EquipmentButton_A, RankButton, RankButton_A, StoreButton, StoreButton_A),
                       (), ())

  void onClose() override;
  // Marks one tab selected; any other value leaves all three normal.
  void ShowFlag(CharFlag flag);
  // The tab controls.
  void Equip();
  void Rank();
  void Store();
  void Title() {}
  void Back();
};

class GUIWndCharacterFlag : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // Param[0]: the PrefabName of the content (the command verbs' show), unless
  // the window's Begin named it.
  void onShow(const ObjectArray& Param) override;
  // The typed show: the window on the content.
  void Begin(PrefabName content);
  void onClose() override;
  bool onBack() override;

  GUICharacterFlag* Flag() const { return m_Flag.Get(); }
  // The content shown: the window opened directly, or the class name of the one opened by name.
  GUIWindowBase* PrevWnd() const { return m_PrevWnd.Get(); }
  bool MilitaryRankShown() const { return m_MilitaryRankShown; }

 private:
  std::optional<PrefabName> m_NextContent;
  void CloseContent();
  void SetContent(PrefabName content);

  engine::Ref<GUIWindowBase> m_PrevWnd;
  // The military-rank page is shown as a window of its own, not as a sub-window.
  bool m_MilitaryRankShown = false;
  engine::Ref<GUICharacterFlag> m_Flag;
};
