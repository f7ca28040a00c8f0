// The developer NPC window: a typed id shows that NPC; letters, an unknown id
// and the id already shown change nothing; closing removes the picture.

#include <gtest/gtest.h>

#include "engine/widgets/InputField.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRender.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/devtools/GUIDialogNpcTestWindow.h"
#include "ui/framework/devtools/GUI_DialogNpcTest.h"

namespace {

class GUIDialogNpcTestWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // World content and master data go in before the window is shown, so that a typed id has NPC
    // rows and models to resolve against.
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    wnd = mgr->ShowUI<GUIDialogNpcTestWindow>();
    StepUntil([&] { return wnd->IsVisible(); }, 5);
    ASSERT_TRUE(wnd->IsVisible());
    part = wnd->GetContent();
    ASSERT_NE(part, nullptr);
  }
  // Follows the part's texture to its render and target object, and gives null when a link is
  // missing, so a test can assert on the result.
  GUI3dNpc* Shown() {
    GUI3dRender* r = GUI3dRenderMgr::Get()->FindRender(part->m_Speaker3D.Get());
    GUI3dUITexture* t = part->m_Speaker3D.Get();
    return r && t && t->TargetObject() ? t->TargetObject()->GetComponent<GUI3dNpc>() : nullptr;
  }
  // Calls the apply handler directly after setting the field, so no touch or key input is
  // involved.
  void Apply(const std::string& text) {
    part->m_Label->SetValue(text);
    part->On_Apply();
  }
  GUIDialogNpcTestWindow* wnd = nullptr;
  GUI_DialogNpcTest* part = nullptr;
};

TEST_F(GUIDialogNpcTestWindowTest, ATypedIdShowsItsNpcAndOtherInputChangesNothing) {
  Apply("abc");
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);
  Apply("99999");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "npc is Null"));
  Apply("60002");
  GUI3dNpc* npc = Shown();
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->GetTableIndex(), 60002);
  Apply("60002");  // the id already shown: the same model stays
  // Comparing pointers, not table indices, is what tells a kept model from a second one built for
  // the same id.
  EXPECT_EQ(Shown(), npc);
  wnd->CloseWindow(false);
  // The render count is read two frames after the close, not straight after it.
  Step(2);
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);
}

}  // namespace
