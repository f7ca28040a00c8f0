#pragma once
// The forge: one window with four tab buttons that hosts one forge page at a
// time (reinforcement, promotion, carving, extraction). Each page is a window
// of its own, loaded with the forge and registered as its sub window when the
// forge shows, so that closing the forge closes the page. The tab switcher
// remembers the page part shown; the back key steps that page back one level
// and closes the forge once the page itself has closed.

#include <boost/describe/class.hpp>

#include <memory>
#include <string_view>

#include "masterdata/types/Type_ItemCategory.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/framework/GUIWindowBase.h"

class GItem;

// Marks which equipment category a forge page lists.
class GUIForgeCategory : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Weapon_Off;
  engine::Ref<engine::GameObject> Protection_Off;
  engine::Ref<engine::GameObject> Accessory_Off;
  engine::Ref<engine::GameObject> Etc_Off;
  BOOST_DESCRIBE_CLASS(GUIForgeCategory, (), (Weapon_Off, Protection_Off, Accessory_Off, Etc_Off), (), ())

  void SetStatus(Type_ItemCategory type);
  void ShowWeapon(bool show);
  void ShowProtection(bool show);
  void ShowAccessory(bool show);
  void ShowEtc(bool show);
};

class GUIForgeContents : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> ReinforceButton;
  engine::Ref<engine::GameObject> ReinforceButton_a;
  engine::Ref<engine::GameObject> PromotionButton;
  engine::Ref<engine::GameObject> PromotionButton_a;
  engine::Ref<engine::GameObject> CarvingButton;
  engine::Ref<engine::GameObject> CarvingButton_a;
  engine::Ref<engine::GameObject> ExtractButton;
  engine::Ref<engine::GameObject> ExtractButton_a;
  BOOST_DESCRIBE_CLASS(GUIForgeContents, (),
                       (ReinforceButton, ReinforceButton_a, PromotionButton, PromotionButton_a, CarvingButton,
                        CarvingButton_a, ExtractButton, ExtractButton_a),
                       (), ())

  void onClose() override;

  void OnReinforce(const std::shared_ptr<GItem>& item, bool temp);
  void OnPromotion(const std::shared_ptr<GItem>& item, bool isAdd);
  void OnCarving(const std::shared_ptr<GItem>& item, bool isAdd);
  // The extraction page starts without the item (it reads the item store's
  // popup item itself).
  void Extract(const std::shared_ptr<GItem>& item);
  // Tab buttons without an item.
  void OnReinforceTab() { OnReinforce(nullptr, false); }
  void OnPromotionTab() { OnPromotion(nullptr, false); }
  void OnCarvingTab() { OnCarving(nullptr, false); }
  void OnExtractTab() { Extract(nullptr); }

  void ChangeContent(std::string_view templateName, const std::shared_ptr<GItem>& item, bool isAdd);
  void ChangeButtonActive(engine::GameObject* button, engine::GameObject* buttonA);
  void ResetFlag();
  // True when the forge may close: no page, or the page closed itself.
  bool BackEvent();

  GUIWndBase* PrevContentWnd() const { return m_PrevContentWnd.Get(); }

 private:
  static void ButtonOff(engine::GameObject* off, engine::GameObject* on);

  engine::Ref<engine::GameObject> m_PrevButton;
  engine::Ref<engine::GameObject> m_PrevButton_A;
  engine::Ref<GUIWndBase> m_PrevContentWnd;
};

class GUIWindowForge : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // Param[0] (optional): the page to open, a GForgeType; other values open none.
  void onShow(const ObjectArray& param) override;
  // The typed show of an item's popup: the forge on `page` with the item
  // (added to the page; the extraction page opens as it is).
  void Begin(GForgeType page, const std::shared_ptr<GItem>& item);
  void onClose() override;
  bool onBack() override;

  GUIForgeContents* Contents() const { return contents.Get(); }

 private:
  engine::Ref<GUIForgeContents> contents;
};
