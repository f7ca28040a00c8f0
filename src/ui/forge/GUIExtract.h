/*
 * Declares two pairs of a window and the part inside it: the window sets layer and prefab and
 * handles back and close, while the part holds the widgets and the logic. GUIExtract keeps the
 * last seen selection size and the material counts between frames, but the selection itself stays
 * in the item manager. GUIExtractBonus is entered through Begin on its window or through
 * OnStartEffect on the part, and both ways are finished by Confirm.
 */
#pragma once
// Extraction: weapons, armour pieces and accessories are broken down into
// three crafting materials (items 10005, 10007 and 10025, in that order in
// every list here). The window previews, in the first frame after each
// change of the selection, the counts and the gold price, checks bag space
// and gold, and sends ITEM_EXTRACT. The answer's bonus popup shows the counts
// with their bonus, after a full-screen effect and an animation when any
// material was lucky.

#include <boost/describe/class.hpp>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "handlers/GHandlerWindows.h"
#include "player/items/ContentsType.h"
#include "engine/Delegate.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/gauge/GUIGauge.h"

namespace engine {
class AudioSource;
class Widget;
}  // namespace engine
class GItem;
class GUIFx;
class GUIItemSlot;
class GUIItemSort;
class GUIKavraFont;
class GUIScrollView;
enum class GLocalSortType : int32_t;

namespace extract {
// The three material item ids, in order.
inline constexpr std::array<int32_t, 3> kMaterials = {10005, 10007, 10025};
}  // namespace extract

class GUIExtract : public GUIWndBase {
 public:
  engine::Ref<GUIScrollView> ScrollView;
  engine::Ref<engine::GameObject> FirstTip;
  engine::Ref<engine::GameObject> SecondTip;
  engine::Ref<engine::GameObject> FirstMaterial;
  engine::Ref<engine::Widget> FirstMaterialGauge;
  engine::Ref<GUIKavraFont> FirstMaterialCount;
  engine::Ref<engine::GameObject> SecondMaterial;
  engine::Ref<engine::Widget> SecondMaterialGauge;
  engine::Ref<GUIKavraFont> SecondMaterialCount;
  engine::Ref<engine::GameObject> ThirthMaterial;
  engine::Ref<engine::Widget> ThirthMaterialGauge;
  engine::Ref<GUIKavraFont> ThirthMaterialCount;
  engine::Ref<GUIKavraFont> RequireGoldText;
  engine::Ref<engine::GameObject> BtnConfirmActive;
  engine::Ref<engine::GameObject> BtnConfirmDiactive;
  engine::Ref<engine::GameObject> WeaponBtn;
  engine::Ref<engine::GameObject> DefenceBtn;
  engine::Ref<engine::GameObject> AccessoryBtn;
  engine::Ref<GUIItemSort> Sorter;
  engine::Ref<engine::GameObject> m_NoItemGuideLabel;
  // Names the widget members for reflection; a Ref missing from this list is not seen by code that
  // walks the described members.
  BOOST_DESCRIBE_CLASS(GUIExtract, (),
                       (ScrollView, FirstTip, SecondTip, FirstMaterial, FirstMaterialGauge, FirstMaterialCount,
                        SecondMaterial, SecondMaterialGauge, SecondMaterialCount, ThirthMaterial, ThirthMaterialGauge,
                        ThirthMaterialCount, RequireGoldText, BtnConfirmActive, BtnConfirmDiactive, WeaponBtn,
                        DefenceBtn, AccessoryBtn, Sorter, m_NoItemGuideLabel),
                       (), ())

  GUIExtract();

  float m_MaterialMaxCount = 1000.0f;
  // The selection size onUpdate last handled. The start value is the largest int32_t, which no
  // real selection reaches, so an onUpdate before the first Initialize would still refresh;
  // Initialize then sets 0.
  int32_t m_PrevSelectCount = 2147483647;
  float m_MaterialMaxGauge = 453.0f;
  // Counts for the current selection in the order of extract::kMaterials. Empty until Initialize
  // or onUpdate fills it with three values.
  std::vector<int32_t> m_MaterialCount;
  // The three count labels as a list, so that loops can reach them by material index.
  std::vector<engine::Ref<GUIKavraFont>> m_MaterialKavraFont;
  // The pieces of the open tab. The scroll rows are filled from it, so whoever replaces it must
  // call ResetScrollView afterwards.
  std::vector<std::shared_ptr<GItem>> m_Item;
  // The start value is none of the three tabs, and GetConvertType gives None for it; SetTab
  // replaces it when a tab opens.
  ContentsType m_ContentType = ContentsType::Equipment;
  GUIGauge m_UiGauge;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  void OnEnable() override;
  // Ignores its argument and acts as Cancel, so with pieces selected the first call only clears
  // them and the window stays open.
  void Close(bool bDelete) override;

  void Weapon() { SetTab(ContentsType::WeaponMenu); }
  void Defnece() { SetTab(ContentsType::DefenceMenu); }
  void Accessory() { SetTab(ContentsType::AccessoryMenu); }
  void Extract();
  void Cancel();
  void Back();
  void RefreshUI();

  // The gold the selected pieces cost.
  int64_t RequireExtractGold() const;
  static GLocalSortType GetConvertType(ContentsType type);

 private:
  void Initialize();
  void SetInventory();
  void AddValue();
  void GaugeInitialize();
  void ResetScrollView();
  void ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex);
  void SetFirstSelectItem();
  void SetTab(ContentsType type);
  void ButtonActiveFalse();
  void SetConfirm(bool usable);
  void ExtractStep2();
  void FreeMaterialIcons();
  engine::GameObject* MaterialParent(size_t i) const;

  // Bound to RefreshUI in the constructor and kept as a member, because taking it out of the item
  // manager needs the same action that was put in.
  engine::Action m_Refresh;
};

class GUIWindowExtract : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;
  GUIExtract* Part() const { return m_Part.Get(); }

 private:
  // Set in onInitialize; before that Part() gives null, so callers have to test it.
  engine::Ref<GUIExtract> m_Part;
};

class GUIExtractBonus : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> TitleLabel;
  engine::Ref<GUIKavraFont> FirstItemCount;
  engine::Ref<GUIKavraFont> SecondItemCount;
  engine::Ref<GUIKavraFont> ThirthItemCount;
  engine::Ref<engine::Widget> FirstItemLuckEffect;
  engine::Ref<engine::Widget> FirstItemLuckEffect_Plane;
  engine::Ref<engine::Widget> SecondItemLuckEffect;
  engine::Ref<engine::Widget> SecondItemLuckEffect_Plane;
  engine::Ref<engine::Widget> ThirthItemLuckEffect;
  engine::Ref<engine::Widget> ThirthItemLuckEffect_Plane;
  engine::Ref<engine::GameObject> FirstMaterial;
  engine::Ref<engine::GameObject> SecondMaterial;
  engine::Ref<engine::GameObject> ThirthMaterial;
  BOOST_DESCRIBE_CLASS(GUIExtractBonus, (),
                       (TitleLabel, FirstItemCount, SecondItemCount, ThirthItemCount, FirstItemLuckEffect,
                        FirstItemLuckEffect_Plane, SecondItemLuckEffect, SecondItemLuckEffect_Plane,
                        ThirthItemLuckEffect, ThirthItemLuckEffect_Plane, FirstMaterial, SecondMaterial,
                        ThirthMaterial),
                       (), ())

  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  // The icons SetCount took from GItemIconMgr. Confirm must return them there before the list is
  // cleared.
  std::vector<engine::Ref<GUIItemSlot>> SlotList;
  // The effect sound started by OnStartEffect. Null on the path without the effect and again after
  // Confirm.
  engine::AudioSource* effSound = nullptr;
  // False while the animation runs, which blocks Confirm. Both ways of showing the popup set it
  // once the result can be dismissed.
  bool IsEnd = false;
  // Indexed by material; a true entry gets its glow and plane effects in StartLuckFx.
  std::vector<bool> m_IsLuck;

  // The counts of the coming show when opened without the effect (its
  // window's Begin hands them over).
  void SetNextCounts(const ExtractBonusArgs& bonus) { m_Next = bonus; }
  void onShow(const ObjectArray& Param) override;
  void OnStartEffect(const std::vector<int32_t>& ItemCount, const std::vector<int32_t>& ItemBounsCount,
                     const std::vector<bool>& IsLuck);
  void SetCount(const std::vector<int32_t>& rewardItemCount, const std::vector<int32_t>& rewardItemBonusCount,
                const std::vector<bool>& isLuck);
  void Confirm();

 private:
  // Holds a value only between SetNextCounts and the next onShow, which empties it. An onShow that
  // finds it empty leaves counts and title alone.
  std::optional<ExtractBonusArgs> m_Next;
  engine::Routine WaitForAnimation();
  void StartLuckFx();
  void StartFx(engine::Widget* glowPos, engine::Widget* planePos);
};

class GUIWindowExtractBonus : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;
  GUIExtractBonus* Part() const { return wnd.Get(); }
  // The typed show without the effect: the counts, bonus counts and luck.
  void Begin(const ExtractBonusArgs& bonus);

 private:
  // Found in onInitialize. Begin and onBack test it, so without a part they skip the counts and
  // the confirming.
  engine::Ref<GUIExtractBonus> wnd;
};
