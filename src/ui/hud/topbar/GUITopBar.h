#pragma once
// The top bar's part: energy (VP) against MAX_VP with the countdown to the
// next point, the four currencies (capped for display: gold and crystal at
// 9,999,999, Dena and medals at 9,999), the explanation popups of the tap
// areas, the plus buttons into the shop, the option, mail and chat buttons,
// and the back button and name of an attached content window.
//
// While shown it follows the user-data store's energy and currency
// callbacks; a predicted value (ClientGoodsUpdate) stays until the next
// callback or refresh writes the label. IsShowOpenHUD true is the plain field
// bar; false shows the back button and the category (when it has a name).

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIDoubleSprBtn;
class GUIKavraFont;
enum class Type_Price : int32_t;

class GUITopBar : public GUIWndBase {
 public:
  static constexpr int32_t MAX_VP = 80;
  static constexpr int64_t kGoldCap = 9999999;
  static constexpr int64_t kCrystalCap = 9999999;
  static constexpr int64_t kDenaCap = 9999;
  static constexpr int64_t kMedalCap = 9999;

  engine::Ref<engine::GameObject> m_BaseAnchor;
  engine::Ref<GUIKavraFont> m_CategoryLabel;
  engine::Ref<GUIKavraFont> m_VPLabel;
  engine::Ref<GUIKavraFont> m_VPTimeLabel;
  engine::Ref<GUIKavraFont> m_GoldLabel;
  engine::Ref<GUIKavraFont> m_CrystalLabel;
  engine::Ref<GUIKavraFont> m_DenaLabel;
  engine::Ref<GUIKavraFont> m_MedalLabel;
  engine::Ref<engine::GameObject> m_Energy;
  engine::Ref<engine::GameObject> m_Gold;
  engine::Ref<engine::GameObject> m_Crystal;
  engine::Ref<engine::GameObject> m_Dena;
  engine::Ref<engine::GameObject> m_Medal;
  engine::Ref<engine::GameObject> m_BackBtn;
  engine::Ref<engine::GameObject> m_btnPlus_Energy;
  engine::Ref<engine::GameObject> m_btnPlus_Gold;
  engine::Ref<engine::GameObject> m_btnPlus_Cash;
  engine::Ref<GUIDoubleSprBtn> m_Option;
  BOOST_DESCRIBE_CLASS(GUITopBar, (),
                       (m_BaseAnchor, m_CategoryLabel, m_VPLabel, m_VPTimeLabel, m_GoldLabel, m_CrystalLabel,
                        m_DenaLabel, m_MedalLabel, m_Energy, m_Gold, m_Crystal, m_Dena, m_Medal, m_BackBtn,
                        m_btnPlus_Energy, m_btnPlus_Gold, m_btnPlus_Cash, m_Option),
                       (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  // The full refresh: energy and currencies (from the avatar and the store),
  // then the back button by IsShowOpenHUD and the category by IsShowOpenHUD
  // and whether it has a name.
  void UpdateData() override;
  bool onClick(engine::GameObject* go) override;

  // The store's callbacks while shown (the energy one reads the store).
  void UpdateVPTime(int32_t time, int32_t amount);
  void UpdateGold(int32_t amount);
  void UpdateCrystal(int32_t amount);
  void UpdateDena(int32_t amount);
  void UpdateMedal(int32_t amount);
  // A predicted value: `value` plus the current amount; other kinds change nothing.
  void ClientGoodsUpdate(Type_Price type, int64_t value);
  void SetOptionSpr(bool isOn);
  // The attached window's name; the label shows only a name that is not empty.
  void SetCategory(const std::string& strName);

  void ShowToolTip_Energy(engine::GameObject* obj);
  void ShowToolTip_Gold(engine::GameObject* obj);
  void ShowToolTip_Crystal(engine::GameObject* obj);
  void ShowToolTip_Dena(engine::GameObject* obj);
  void ShowToolTip_Medal(engine::GameObject* obj);
  // Where an explanation popup stands for a tap area: beside its box collider,
  // at the anchor's height; (0, 0, 0) without a collider.
  engine::Vector3 CalcPos(engine::GameObject* obj) const;

  // Layout buttons.
  void OnOption();
  void OnMessage();
  void OnChat();

  bool IsShowOpenHUD() const { return m_IsShowOpenHUD; }
  void SetIsShowOpenHUD(bool value) { m_IsShowOpenHUD = value; }

  // The energy label's text for VP and the seconds to the next point.
  static std::string EnergyText(int32_t vp, int32_t regenSeconds);
  // A currency count as shown: the smaller of value and cap, "{0:#,##0}".
  static std::string CappedCount(int64_t value, int64_t cap);

 private:
  void WriteEnergy();
  void ShowGoodsToolTip(engine::GameObject* obj, int32_t title, int64_t amount, int32_t explain);

  bool m_IsShowOpenHUD = true;
};
