#pragma once
// The duel loading pages: both fighters' levels and names and their models in
// the page's two model textures (GUILoadingPagePvPMode from the duel target,
// GUILoadingPageArena from the arena's prepared opponent, with the player's
// league and both scores). The models loop their waiting motion; closing
// plays both closing motions and fades the page out once both have ended, in
// either order. A fighter without a model, or a model that cannot play its
// closing motion, counts as ended. Closing the page empties both textures.

#include "ui/lobby/loading/GUILoadingBase.h"

class GUI3dPlayer;
class GUI3dUITexture;
class GUIKavraFont;
struct GPlayerData;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GUILoadingPagePvPMode : public GUILoadingBase {
 public:
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void PreClose(std::function<void()> onEndFinished) override;
  // Runs the base closing with the last end callback once both closing
  // motions have ended; nothing otherwise.
  void PreClose();

  engine::Ref<GUIKavraFont> m_MyLeveltext;
  engine::Ref<GUIKavraFont> m_OpponentLevelText;
  engine::Ref<engine::Label> m_MyNameText;
  engine::Ref<engine::Label> m_OpponentNameText;
  engine::Ref<GUI3dUITexture> m_MyCharacterTexture;
  engine::Ref<GUI3dUITexture> m_OppositeCharacterTexture;
  BOOST_DESCRIBE_CLASS(GUILoadingPagePvPMode, (),
                       (m_MyLeveltext, m_OpponentLevelText, m_MyNameText, m_OpponentNameText, m_MyCharacterTexture,
                        m_OppositeCharacterTexture),
                       (), ())

  GUI3dPlayer* Player() const { return m_Player.Get(); }
  GUI3dPlayer* OpPlayer() const { return m_OpPlayer.Get(); }
  bool EndPlayerAnim() const { return m_EndPlayerAnim; }
  bool EndOpPlayerAnim() const { return m_EndOpPlayerAnim; }

 protected:
  const char* PageName() const override { return "GUILoadingPagePvPMode"; }
  // The opponent as the page's source gives it: class and avatar items.
  struct Opponent {
    int32_t level = 0;
    std::string name;
    int32_t job = 0;
    int32_t avatarArmor = 0;
    int32_t avatarWeapon = 0;
    int32_t avatarBooster = 0;
  };
  void FillFighters(const Opponent& opponent);

  engine::Ref<GUI3dPlayer> m_Player;
  engine::Ref<GUI3dPlayer> m_OpPlayer;
  std::function<void()> m_EndAction;
  bool m_EndPlayerAnim = false;
  bool m_EndOpPlayerAnim = false;

 private:
  void ShowModels(const Opponent& opponent);
  void RemoveModels();
  // Plays the closing motion of one fighter; false when it cannot (no model,
  // no clip), the fighter then counts as ended.
  bool PlayEndMotion(GUI3dPlayer* model, bool GUILoadingPagePvPMode::*flag);
  void OnEndMotion(bool GUILoadingPagePvPMode::*flag, uint32_t closing);

  uint32_t m_Closing = 0;  // counts the closings: a motion's end counts only for its own
};

class GUILoadingPageArena : public GUILoadingPagePvPMode {
 public:
  void onShow(const ObjectArray& Param) override;

  engine::Ref<engine::Sprite> m_LeagueMark;
  engine::Ref<engine::Sprite> m_LeagueNumber;
  engine::Ref<engine::Label> m_LeagueText;
  engine::Ref<GUIKavraFont> m_MyScore;
  engine::Ref<GUIKavraFont> m_OpponentScore;
  BOOST_DESCRIBE_CLASS(GUILoadingPageArena, (), (m_LeagueMark, m_LeagueNumber, m_LeagueText, m_MyScore, m_OpponentScore),
                       (), ())

 protected:
  const char* PageName() const override { return "GUILoadingPageArena"; }
};
