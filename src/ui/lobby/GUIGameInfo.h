#pragma once
// The game information page of the options window: the character's portrait,
// name and level, the join date, the versions and the account code; the
// account kind's mark; log-out (every login but the guest's), account linking
// (the guest's only), the customer centre, the fan board, and a rescue move
// that has the server place a stuck character at the nearest NPC or spawn
// point. Filled whenever shown; the portrait is given back when it closes.
// The account code is shown to its owner only, never logged.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
namespace engine {
class TextureWidget;
}  // namespace engine

class GUIGameInfo : public GUIWndBase {
 public:
  // The fan board's page, a setting of the build.
  static constexpr const char* kFanBoardUrl = "https://community.example.com/fanboard";
  static constexpr const char* kFanBoardTitle = "커뮤니티";
  // Spawn points this far or farther are never chosen.
  static constexpr float kFarDistance = 10000000.0f;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  void OnServerChange() {}
  void OnAbandon();
  void OnLogout();
  void OnCopyClipboard();
  void OnAccountConnect();
  void OnCustomerCenter();
  void OnHelp();
  void OnBuyRevive();
  void OnFanBoard();
  void OnCredit();
  void OnPositionRefresh();

  // The entry of the list nearest to `from` (the first of equal distances),
  // or the zero vector for an empty list or one with only far entries.
  static engine::Vector3 NearestSpawnLocation(const std::vector<engine::Vector3>& list, const engine::Vector3& from);

  engine::Ref<GUIKavraFont> m_Label_Name;
  engine::Ref<GUIKavraFont> m_Label_UserLevel;
  engine::Ref<GUIKavraFont> m_Label_JoinDayValue;
  engine::Ref<GUIKavraFont> m_Label_GameVersionValue;
  engine::Ref<GUIKavraFont> m_Label_AccountIDValue;
  engine::Ref<GUIKavraFont> m_Label_ServerValue;
  engine::Ref<engine::GameObject> m_ServerChangeBtn;
  engine::Ref<engine::GameObject> m_AbandonBtn;
  engine::Ref<engine::GameObject> m_LogoutBtn;
  engine::Ref<engine::GameObject> m_AccountConnectBtn;
  std::vector<engine::Ref<engine::GameObject>> m_AccountType;  // guest, Facebook, Google+
  engine::Ref<engine::TextureWidget> m_Spr_Portrait;
  std::string m_PortraitPath;
  BOOST_DESCRIBE_CLASS(GUIGameInfo, (),
                       (m_Label_Name, m_Label_UserLevel, m_Label_JoinDayValue, m_Label_GameVersionValue,
                        m_Label_AccountIDValue, m_Label_ServerValue, m_ServerChangeBtn, m_AbandonBtn, m_LogoutBtn,
                        m_AccountConnectBtn, m_AccountType, m_Spr_Portrait, m_PortraitPath),
                       (), ())

 private:
  void Refresh();
  bool IsGuest() const;
};
