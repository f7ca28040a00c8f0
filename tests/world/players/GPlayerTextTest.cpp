// What other players write reaches the screen as text: their names and chat
// lines never act as colour markup.

#include <gtest/gtest.h>

#include "core/GSeams.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GChatMgr.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

// Records the texts that another player's name and chat line put on screen and checks that their
// markup is escaped. One Screen serves as both the HUD and the social windows, so names and
// balloon lines land in a single list and their order is checked as well. It is bound to both
// seams before the mode is entered and the player is created.
struct Screen : GSocialWindowsSeam, GHUDSeam {
  struct Balloon : GChatBalloonSeam {
    // Set by ShowChatBalloon before the balloon is handed out. The balloon does not own the
    // Screen, which has to outlive it.
    Screen* screen = nullptr;
    void onShow(const std::string& text, GPlayer*, bool isDuel) override {
      // The prefix makes a chat line shown as a duel balloon fail the comparison.
      screen->shown.push_back((isDuel ? "duel " : "chat ") + text);
    }
    bool IsFinish() override { return false; }
  };
  std::vector<std::string> shown;
  std::shared_ptr<GChatBalloonSeam> ShowChatBalloon() override {
    auto b = std::make_shared<Balloon>();
    b->screen = this;
    return b;
  }
  void OnChangeName(uint64_t, const std::string& newValue) override { shown.push_back("name " + newValue); }
};

class GPlayerTextTest : public testsupport::WorldTest {};

TEST_F(GPlayerTextTest, NamesAndChatLinesOfOtherPlayersAreEscaped) {
  auto screen = std::make_shared<Screen>();
  // Screen has two seam bases, so each Bind gets a pointer cast to the one it fills; both share
  // ownership of the same object.
  GSeams::Bind(std::static_pointer_cast<GSocialWindowsSeam>(screen));
  GSeams::Bind(std::static_pointer_cast<GHUDSeam>(screen));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = 100;
  data->Job = 1;
  data->Hp = 100;
  GOtherPlayer* p = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  ASSERT_NE(p, nullptr);
  // Removes anything recorded while the player was created.
  screen->shown.clear();

  p->NotifyChangeProperty(GPropertyBag{{"Name", std::string("[ff0000]Red")}});
  NDChatReponse line;
  line.ChatType = 0;
  line.Message = "[b]hello[/b]";
  line.ChattterId = 100;
  p->CreateHeadUpChatBalloon(line);
  EXPECT_EQ(screen->shown, (std::vector<std::string>{"name " + GChatMgr::EscapeMarkup("[ff0000]Red"),
                                                     "chat " + GChatMgr::EscapeMarkup("[b]hello[/b]")}));
  // Guards the comparison above, which uses EscapeMarkup on its expected side and would hold even
  // if that returned its input.
  EXPECT_NE(GChatMgr::EscapeMarkup("[b]"), "[b]");
}

}  // namespace
