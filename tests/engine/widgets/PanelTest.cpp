#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

class PanelTest : public testsupport::InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    atlas1 = MakeAtlas("Atlas1");
    atlas2 = MakeAtlas("Atlas2");
  }
  Atlas* MakeAtlas(const std::string& name) {
    auto* a = GameObject::Create(name)->AddComponent<Atlas>();
    a->textureWidth = a->textureHeight = 256;
    a->sprites.push_back({"a", Rect{0, 0, 32, 32}});
    return a;
  }
  Panel* MakePanel(const std::string& name, int depth, RenderQueue mode, int start = 3000) {
    auto* p = GameObject::Create(name, root->transform())->AddComponent<Panel>();
    p->SetDepth(depth);
    p->SetRenderQueue(mode);
    p->SetStartingRenderQueue(start);
    return p;
  }
  Sprite* Draw(Panel* p, Atlas* a, int depth) {
    auto* s = GameObject::Create("s", p->transform())->AddComponent<Sprite>();
    s->atlas = a;
    s->SetSpriteName("a");
    s->SetDepth(depth);
    return s;
  }
  Atlas* atlas1 = nullptr;
  Atlas* atlas2 = nullptr;
};

TEST_F(PanelTest, RenderQueuesFollowTheFourModesInDepthOrder) {
  Panel* automatic = MakePanel("Auto", 1, RenderQueue::Automatic);
  // Neighbours of one atlas share a draw call; depth order decides, not hierarchy.
  Draw(automatic, atlas1, 4);
  Draw(automatic, atlas1, 1);
  Draw(automatic, atlas2, 3);
  Draw(automatic, atlas1, 2);
  Panel* fx = MakePanel("Fx", 2, RenderQueue::Tulvo_FX);
  Draw(fx, atlas1, 0);
  Panel* explicitQueue = MakePanel("Explicit", 3, RenderQueue::Explicit, 4000);
  Draw(explicitQueue, atlas1, 0);
  Draw(explicitQueue, atlas2, 1);
  Panel* startAt = MakePanel("StartAt", 4, RenderQueue::StartAt, 3500);
  Draw(startAt, atlas1, 0);
  Panel* after = MakePanel("After", 5, RenderQueue::Automatic);
  Draw(after, atlas2, 0);
  Panel* emptyFx = MakePanel("EmptyFx", 6, RenderQueue::Tulvo_FX);
  Step();  // refreshed after the late updates

  struct Case {
    Panel* panel;
    int start;
    int calls;
  };
  for (const Case& c : {Case{rootPanel, 3000, 0}, Case{automatic, 3000, 3}, Case{fx, 3004, 1},
                        Case{explicitQueue, 4000, 2}, Case{startAt, 3500, 1}, Case{after, 4001, 1},
                        Case{emptyFx, 4003, 0}}) {
    SCOPED_TRACE(c.panel->GetName());
    EXPECT_EQ(c.panel->startingRenderQueue(), c.start);
    EXPECT_EQ(c.panel->drawCallCount(), c.calls);
  }
  EXPECT_EQ(automatic->drawCalls()[1].renderQueue, 3001);
  EXPECT_EQ(automatic->drawCalls()[0].widgets.size(), 2u);
  EXPECT_EQ(explicitQueue->drawCalls()[1].renderQueue, 4000);

  // A change shows at once with RefreshAll: an invisible widget draws nothing,
  // and a deeper panel moves ahead in the walk.
  automatic->drawCalls()[1].widgets[0]->SetAlpha(0);
  fx->SetDepth(0);
  Panel::RefreshAll();
  EXPECT_EQ(fx->startingRenderQueue(), 3001);
  EXPECT_EQ(automatic->startingRenderQueue(), 3002);
  EXPECT_EQ(automatic->drawCallCount(), 1);  // the three left share one atlas
}

TEST_F(PanelTest, TheClipRegionMovesWithItsOffsetAndClipsTouchesBelowIt) {
  Panel* p = MakePanel("List", 1, RenderQueue::Automatic);
  p->transform()->SetLocalPosition({100, 50, 0});
  p->SetClipping(PanelClipping::SoftClip);
  p->SetBaseClipRegion({0, 0, 200, 100});
  int moves = 0;
  p->onClipMove += [&](Panel* moved) {
    EXPECT_EQ(moved, p);
    ++moves;
  };
  p->SetClipOffset({10, 0});
  p->SetClipOffset({10, 0});
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(p->finalClipRegion(), Vector4(10, 0, 200, 100));
  auto corners = p->worldCorners();
  EXPECT_EQ(corners[0], Vector3(10, 0, 0));
  EXPECT_EQ(corners[2], Vector3(210, 100, 0));

  // A panel inside, without clipping of its own, is clipped by the outer one.
  auto* inner = GameObject::Create("Inner", p->transform())->AddComponent<Panel>();
  for (auto [x, visible] : {std::pair{200.0f, true}, std::pair{220.0f, false}, std::pair{5.0f, false}}) {
    EXPECT_EQ(p->IsVisible({x, 50, 0}), visible) << x;
    EXPECT_EQ(inner->IsVisible({x, 50, 0}), visible) << x;
  }
  // Without clipping a panel spans the root's content size.
  EXPECT_EQ(rootPanel->finalClipRegion(), Vector4(0, 0, 1280, 720));
  EXPECT_TRUE(rootPanel->IsVisible({5000, 0, 0}));

  // The parent panel is kept until it is looked up again.
  EXPECT_EQ(inner->parentPanel(), p);
  Panel* other = MakePanel("Other", 2, RenderQueue::Automatic);
  inner->transform()->SetParent(other->transform());
  EXPECT_EQ(inner->parentPanel(), p);
  EXPECT_EQ(inner->ParentHasChanged(), other);
}

TEST_F(PanelTest, WidgetsBelongToTheNearestPanelAndLabelsDrawInTheirFont) {
  Panel* outer = MakePanel("Outer", 1, RenderQueue::Automatic);
  Panel* inner = MakePanel("Inner", 2, RenderQueue::Automatic);
  inner->transform()->SetParent(outer->transform());
  Sprite* s = Draw(inner, atlas1, 0);
  auto* l1 = GameObject::Create("l1", outer->transform())->AddComponent<Label>();
  l1->SetText("hello");
  auto* l2 = GameObject::Create("l2", outer->transform())->AddComponent<Label>();
  l2->SetText("world");
  l2->SetDepth(1);
  Panel::RefreshAll();
  EXPECT_EQ(s->panel(), inner);
  EXPECT_EQ(outer->drawCallCount(), 1);  // both labels, one font
  EXPECT_EQ(outer->widgets().size(), 2u);
  EXPECT_EQ(inner->drawCallCount(), 1);
  l2->SetFont("Title");
  Panel::RefreshAll();
  EXPECT_EQ(outer->drawCallCount(), 2);
  // A widget moved into another panel finds it when asked.
  s->transform()->SetParent(outer->transform());
  EXPECT_EQ(s->panel(), inner);
  EXPECT_EQ(s->FindPanel(), outer);
  // One put away and handed out again under another panel, as a pool does,
  // belongs to that panel: it draws there and takes touches at its depth.
  s->gameObject()->SetActive(false);
  s->transform()->SetParent(inner->transform());
  s->gameObject()->SetActive(true);
  EXPECT_EQ(s->panel(), inner);
  Panel::RefreshAll();
  EXPECT_EQ(std::count(inner->widgets().begin(), inner->widgets().end(), s), 1);
  EXPECT_EQ(std::count(outer->widgets().begin(), outer->widgets().end(), s), 0);
}

// What a panel draws, call by call: each call's widgets by name.
std::vector<std::vector<std::string>> Drawn(const Panel* p) {
  std::vector<std::vector<std::string>> out;
  for (const DrawCall& d : p->drawCalls()) {
    auto& names = out.emplace_back();
    for (const auto& w : d.widgets) names.push_back(w ? w->gameObject()->GetName() : "<gone>");
  }
  return out;
}

TEST_F(PanelTest, DrawCallsFollowEveryChangeOfTheirWidgetsAndStayWhenNothingChanges) {
  using Calls = std::vector<std::vector<std::string>>;
  Panel* p = MakePanel("P", 1, RenderQueue::Automatic);
  Panel* other = MakePanel("Other", 2, RenderQueue::Automatic);
  std::map<std::string, Sprite*> s;
  for (const char* name : {"a", "b", "c"}) {
    s[name] = Draw(p, atlas1, static_cast<int>(s.size()));
    s[name]->gameObject()->SetName(name);
  }
  auto* label = GameObject::Create("label", p->transform())->AddComponent<Label>();
  label->SetDepth(10);
  label->SetText("hi");
  struct Case {
    const char* what;
    std::function<void()> change;
    Calls expected;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, {{"a", "b", "c"}, {"label"}}},
      {"a depth puts a last of the sprites", [&] { s["a"]->SetDepth(5); }, {{"b", "c", "a"}, {"label"}}},
      {"b takes another atlas (the field alone)", [&] { s["b"]->atlas = atlas2; }, {{"b"}, {"c", "a"}, {"label"}}},
      {"c is disabled", [&] { s["c"]->SetEnabled(false); }, {{"b"}, {"a"}, {"label"}}},
      {"c's object comes back inactive", [&] {
         s["c"]->SetEnabled(true);
         s["c"]->gameObject()->SetActive(false);
       }, {{"b"}, {"a"}, {"label"}}},
      {"c's object is active again", [&] { s["c"]->gameObject()->SetActive(true); }, {{"b"}, {"c", "a"}, {"label"}}},
      {"a sees through", [&] { s["a"]->SetAlpha(0); }, {{"b"}, {"c"}, {"label"}}},
      {"the label loses its text", [&] { label->SetText(""); }, {{"b"}, {"c"}}},
      {"the label speaks again", [&] { label->SetText("again"); }, {{"b"}, {"c"}, {"label"}}},
      {"b moves to the other panel", [&] {
         s["b"]->transform()->SetParent(other->transform());
         s["b"]->FindPanel();
       }, {{"c"}, {"label"}}},
      {"a new sprite", [&] { Draw(p, atlas1, -1)->gameObject()->SetName("d"); }, {{"d", "c"}, {"label"}}},
      {"a sprite made and destroyed between two refreshes", [&] {
         Object::DestroyImmediate(Draw(p, atlas1, 3)->gameObject());
       }, {{"d", "c"}, {"label"}}},
      {"the panel off and on again", [&] {
         p->SetEnabled(false);
         p->SetEnabled(true);
       }, {{"d", "c"}, {"label"}}},
      {"nothing again", [] {}, {{"d", "c"}, {"label"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Step();
    EXPECT_EQ(Drawn(p), c.expected);
  }
  EXPECT_EQ(Drawn(other), (Calls{{"b"}}));
  // A widget asked to be destroyed is drawn no more from the next refresh on,
  // before it is gone at the end of the frame.
  Object::Destroy(s["c"]);
  Panel::RefreshAll();
  EXPECT_EQ(Drawn(p), (Calls{{"d"}, {"label"}}));
  Step();
  EXPECT_EQ(Drawn(p), (Calls{{"d"}, {"label"}}));
  EXPECT_EQ(p->widgets().size(), 3u);  // d, label and a (which sees through)
}

}  // namespace
