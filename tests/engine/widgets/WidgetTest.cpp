/*
 * Checks widgets piece by piece: corners and bounds, size and pivot changes, fill geometry,
 * anchors, text measuring, content textures and the text dump. The tests build a few objects in
 * code and ask them straight away; only the content texture test runs a frame. Vertices and
 * colours are read after UpdateGeometry, and anchors follow a resized target when a message comes.
 * The last test uses no fixture and compares two ways to measure the same text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/widgets/ContentTexturePool.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetComponentTypes.h"
#include "engine/widgets/WidgetDump.h"
#include "support/EngineTest.h"

using namespace engine;

class WidgetTest : public testsupport::EngineTest {};

TEST_F(WidgetTest, CornersFollowThePivot) {
  auto* w = GameObject::Create("w")->AddComponent<Sprite>();
  w->SetDimensions(40, 20);
  struct Case {
    Pivot pivot;
    Vector3 bottomLeft;
  };
  // The object's position is the pivot point, so a 40 x 20 sprite with its pivot at the top right
  // reaches from (-40, -20) to (0, 0). Corner 0 is the lower left and corner 2 the upper right.
  for (const Case& c : {Case{Pivot::Center, {-20, -10, 0}}, Case{Pivot::BottomLeft, {0, 0, 0}},
                        Case{Pivot::TopRight, {-40, -20, 0}}, Case{Pivot::Left, {0, -10, 0}}}) {
    w->SetRawPivot(c.pivot);
    auto corners = w->localCorners();
    EXPECT_EQ(corners[0], c.bottomLeft);
    EXPECT_EQ(corners[2], c.bottomLeft + Vector3(40, 20, 0));
  }
  w->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(w->color().a, 0.25f);
}

TEST_F(WidgetTest, RelativeBoundsCoverTheWidgetsOfTheTree) {
  auto* root = GameObject::Create("root");
  root->AddComponent<Panel>();
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform()).size(), Vector3::zero());

  auto* a = GameObject::Create("a", root->transform())->AddComponent<Label>();
  a->SetDimensions(100, 50);  // -50..50, -25..25
  auto* bGo = GameObject::Create("b", root->transform());
  bGo->transform()->SetLocalPosition({100, 0, 0});
  bGo->transform()->SetLocalScale({2, 2, 1});
  auto* b = bGo->AddComponent<Sprite>();
  b->SetDimensions(20, 20);  // 80..120, -20..20
  auto* hidden = GameObject::Create("hidden", root->transform())->AddComponent<Sprite>();
  hidden->gameObject()->transform()->SetLocalPosition({0, 500, 0});
  hidden->gameObject()->SetActive(false);

  Bounds bounds = Widget::CalculateRelativeBounds(root->transform());
  EXPECT_EQ(bounds.min(), Vector3(-50, -25, 0));
  EXPECT_EQ(bounds.max(), Vector3(120, 25, 0));
  // True takes in inactive widgets. The hidden sprite has the default height of 100, so it reaches
  // from its centre at 500 up to 550.
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform(), root->transform(), true).max().y, 550.0f);

  root->transform()->SetLocalPosition({1000, 1000, 0});  // relative to itself: unchanged
  // Half of 170 by 50, the union of x -50..120 and y -25..25.
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform()).extents, Vector3(85, 25, 0));
}

TEST_F(WidgetTest, TheCurrentInterfaceCameraIsTheFirstEnabledOne) {
  EXPECT_EQ(InterfaceCamera::Current(), nullptr);
  auto* first = GameObject::Create("first");
  first->AddComponent<Camera>();
  first->AddComponent<InterfaceCamera>()->SetEnabled(false);
  auto* second = GameObject::Create("second");
  auto* cam = second->AddComponent<Camera>();
  second->AddComponent<InterfaceCamera>();
  EXPECT_EQ(InterfaceCamera::Current(), cam);
}

TEST_F(WidgetTest, SizesKeepTheirMinimumAndReportChanges) {
  auto* w = GameObject::Create("w")->AddComponent<Widget>();
  int changes = 0;
  w->onDimensionsChanged = [&] { ++changes; };
  w->SetMinWidth(30);
  // The minimum turns 10 into 30. Both sides are set in one call and count as one report.
  w->SetDimensions(10, 40);
  EXPECT_EQ(w->width(), 30);
  EXPECT_EQ(w->height(), 40);
  w->SetHeight(40);  // unchanged: no report
  EXPECT_EQ(changes, 1);
  // SetRect places the pivot point (whole units) in the parent's space.
  w->SetRawPivot(Pivot::TopLeft);
  // x and y name the lower left corner. With the pivot at the top left the object goes to x
  // -150.4, rounded to -150, and y -60 + 120 = 60.
  w->SetRect(-150.4f, -60, 300, 120);
  EXPECT_EQ(w->transform()->localPosition(), Vector3(-150, 60, 0));
  EXPECT_EQ(w->localSize(), Vector2(300, 120));
  // SetPivot keeps the rectangle in place; the raw form keeps the position.
  w->SetPivot(Pivot::Center);
  // The rectangle covers x -150..150 and y -60..60, so its centre is the origin.
  EXPECT_EQ(w->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(WidgetTest, GrayscaleAndBrightRebuildOnlyWhenTheyChange) {
  auto* atlas = GameObject::Create("atlas")->AddComponent<Atlas>();
  atlas->textureWidth = atlas->textureHeight = 100;
  atlas->sprites.push_back({"icon", Rect{0, 0, 10, 10}});
  auto* s = GameObject::Create("s")->AddComponent<Sprite>();
  s->atlas = atlas;
  s->SetSpriteName("icon");
  s->SetColor(Color(1, 0, 0, 1));
  s->UpdateGeometry();
  EXPECT_FALSE(s->hasChanged());
  s->SetGrayscale(false);
  s->SetBright(false);
  EXPECT_FALSE(s->hasChanged());
  s->SetGrayscale(true);
  EXPECT_TRUE(s->hasChanged());
  s->UpdateGeometry();
  EXPECT_EQ(s->geometry().cols[0], Color(0.299f, 0.299f, 0.299f, 1));
  s->SetGrayscale(false);
  s->SetBright(true);
  s->UpdateGeometry();
  EXPECT_EQ(s->geometry().cols[0], Color(1, 0, 0, 1));  // red is as bright as it gets
  // Three fills for three rounds of changes: the two setters before the last UpdateGeometry share
  // one.
  EXPECT_EQ(s->fillCount(), 3);
}

TEST_F(WidgetTest, SpritesFillTheirAtlasRectangleAndMayReplaceTheFill) {
  auto* atlas = GameObject::Create("atlas")->AddComponent<Atlas>();
  atlas->textureWidth = 200;
  atlas->textureHeight = 100;
  atlas->sprites.push_back({"frame", Rect{20, 10, 40, 40}, 5, 5, 10, 10});
  auto* s = GameObject::Create("s")->AddComponent<Sprite>();
  s->atlas = atlas;
  s->SetSpriteName("frame");
  s->SetDimensions(100, 60);
  // The atlas rectangle counts y from the top, UVs count from the bottom: 1 - (10 + 40) / 100 =
  // 0.5 and 1 - 10 / 100 = 0.9. The inner set moves in by the borders, 5 / 200 at the sides and 10
  // / 100 above and below.
  EXPECT_EQ(s->outerUV(), Vector4(0.1f, 0.5f, 0.3f, 0.9f));
  EXPECT_EQ(s->innerUV(), Vector4(0.125f, 0.6f, 0.275f, 0.8f));
  s->UpdateGeometry();
  ASSERT_EQ(s->geometry().size(), 4u);
  EXPECT_EQ(s->geometry().verts[0], Vector3(-50, -30, 0));
  s->type = SpriteType::Sliced;
  int offset = -1;
  size_t seen = 0;
  s->onPostFill = [&](Widget* w, int off, std::vector<Vector3>& verts, std::vector<Vector2>&, std::vector<Color>&) {
    EXPECT_EQ(w, s);
    offset = off;
    seen = verts.size();
  };
  // type is a plain field, so the change must be marked by hand or UpdateGeometry has no reason to
  // fill again.
  s->MarkAsChanged();
  s->UpdateGeometry();
  EXPECT_EQ(seen, 36u);  // nine quads
  EXPECT_EQ(offset, 0);
  // A name the atlas lacks stays set and draws nothing.
  s->SetSpriteName("missing");
  s->UpdateGeometry();
  EXPECT_TRUE(s->geometry().empty());
  EXPECT_EQ(s->spriteName(), "missing");
}

TEST_F(WidgetTest, AnchorsFollowTheirTargetWhenTheStartMessageComes) {
  auto* box = GameObject::Create("box")->AddComponent<Widget>();
  box->SetDimensions(200, 100);
  auto* child = GameObject::Create("child", box->transform())->AddComponent<Widget>();
  child->SetAnchor(box->transform(), 10, 10, -10, -10);
  EXPECT_EQ(child->localSize(), Vector2(180, 80));
  box->SetDimensions(300, 50);
  // Resizing the target does not touch the child; it keeps 200 - 10 - 10 until a message asks it
  // to follow.
  EXPECT_EQ(child->width(), 180);
  RegisterWidgetComponentTypes();
  EXPECT_TRUE(BroadcastMessage(box->gameObject(), "Start", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(child->localSize(), Vector2(280, 30));
  // A side anchored half-way along the target.
  child->leftAnchor.relative = 0.5f;
  child->leftAnchor.absolute = 0;
  // The left side now lies at the middle of the target, x 0, and the right one at 150 - 10 = 140,
  // which puts the centre at 70.
  BroadcastMessage(box->gameObject(), "UpdateAnchors");
  EXPECT_EQ(child->width(), 140);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(70, 0, 0));
}

TEST_F(WidgetTest, LabelsMeasureTextDeterministically) {
  auto* l = GameObject::Create("l")->AddComponent<Label>();
  l->SetFontSize(20);
  l->SetOverflow(LabelOverflow::ResizeFreely);
  struct Case {
    const char* text;
    Vector2 size;
  };
  for (const Case& c : {Case{"abc", {30, 20}}, Case{"상점", {40, 20}}, Case{"a\nbcd", {30, 40}},
                        Case{"[ff0000]red[-] x", {50, 20}}, Case{"[zz0000]no", {100, 20}}, Case{"", {0, 0}},
                        Case{"\xF0\x9F\x98\x80", {20, 20}}}) {
    l->SetText(c.text);
    EXPECT_EQ(l->printedSize(), c.size) << c.text;
  }
  // The rectangle follows the text.
  EXPECT_EQ(l->localSize(), Vector2(20, 20));
  // Colour markup gives coloured runs; tags are read, never shown.
  auto runs = TextMeasure::ParseMarkup("[{0}]{1}[-]", Color::white());
  // Braces are no colour, so [{0}] opens no run of its own, and the [-] has nothing to close.
  EXPECT_EQ(runs.size(), 1u);
  runs = TextMeasure::ParseMarkup("a[00ff00]b[-]c", Color::white());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(TextMeasure::StripMarkup("[b]x[/b][ff0000]y[-]"), "xy");
  // The emoji lies outside the basic plane and takes a surrogate pair: 1 + 1 + 2.
  EXPECT_EQ(TextMeasure::Utf16Length("a상\xF0\x9F\x98\x80"), 4u);
  // Wrapping: at spaces, between wide characters, inside long words.
  l->SetOverflow(LabelOverflow::ResizeHeight);
  l->SetWidth(60);
  l->SetText("aa bb cc");
  // The first two words take 50 of the 60 units; another space and word would need 80.
  EXPECT_EQ(l->processedText(), "aa bb\ncc");
  l->SetText("가나다라마바사");
  EXPECT_EQ(l->layout().lines.size(), 3u);
  EXPECT_EQ(l->height(), 60);
  // Shrinking: the font gets smaller until the text fits.
  l->SetOverflow(LabelOverflow::ShrinkContent);
  l->SetDimensions(60, 20);
  l->SetText("abcdefghijkl");
  // Twelve narrow characters need 120 units at size 20; half the size brings them to 60.
  EXPECT_EQ(l->finalFontSize(), 10);
  l->PrepareGlyphs(4 * l->fontSize());
  EXPECT_EQ(l->preparedGlyphSize(), 80);
}

namespace {
// Keeps the name of each texture handed back, in order, instead of reusing it.
class RecordingPool : public ContentTexturePool {
 public:
  std::vector<std::string> released;
  void ReleaseContent(const std::shared_ptr<Texture>& t) override { released.push_back(t->name); }
};
}  // namespace

TEST_F(WidgetTest, AContentTextureGoesBackToThePoolWhenItsWidgetIsDestroyed) {
  RecordingPool pool;
  auto texture = std::make_shared<Texture>();
  texture->name = "c1";
  texture->width = 64;
  texture->height = 32;
  auto make = [&](bool content) {
    auto* w = GameObject::Create("t")->AddComponent<TextureWidget>();
    w->SetMainTexture(texture);
    w->SetIsContent(content);
    return w;
  };
  TextureWidget* plain = make(false);
  plain->MakePixelPerfect();
  EXPECT_EQ(plain->localSize(), Vector2(64, 32));
  Object::DestroyImmediate(plain->gameObject());
  Object::DestroyImmediate(make(true)->gameObject());  // no pool yet: nothing to give back
  ContentTexturePool::Register(&pool);
  Object::DestroyImmediate(make(false)->gameObject());
  TextureWidget* content = make(true);
  // Destroy waits for the end of the frame, so the Step is needed before the pool is checked.
  Object::Destroy(content->gameObject());
  Step();
  EXPECT_EQ(pool.released, (std::vector<std::string>{"c1"}));
  // The pool is a local of this test, so its registration must end before it goes out of scope.
  ContentTexturePool::Register(nullptr);
}

TEST_F(WidgetTest, ATreeDumpShowsNamesFlagsKindsDepthsRectanglesAndTexts) {
  auto* window = GameObject::Create("Window");
  window->AddComponent<Panel>()->SetDepth(2);
  auto* title = GameObject::Create("Title", window->transform());
  title->transform()->SetLocalPosition({0, 100, 0});
  auto* label = title->AddComponent<Label>();
  label->SetText("상점");
  label->SetDimensions(200, 40);
  label->SetDepth(3);
  auto* close = GameObject::Create("Close", window->transform());
  close->AddComponent<Sprite>()->SetSpriteName("btn_x");
  close->AddComponent<WidgetCollider>()->SetEnabled(false);
  close->SetActive(false);
  // No refresh has run, hence calls=0. A rect is left, bottom, width and height with the object's
  // position included: the title at y 100, 40 high, starts at 80.
  EXPECT_EQ(WidgetDump::Text(window),
            "Window Panel{depth=2 queue=3000 calls=0}\n"
            "  Title Label{depth=3 rect=-100,80,200,40 \"상점\"}\n"
            "  Close (inactive) Sprite{depth=0 rect=-50,-50,100,100 \"btn_x\"} Collider(off)\n");
}

// A label draws each run at the width measured for it alone: the same width a
// layout of that text without markup or wrapping gives.
TEST(TextMeasureTest, AWidthAloneIsTheWidthOfItsLayout) {
  struct Case {
    const char* text;
    int fontSize;
    float spacingX;
  };
  for (const Case& c : {Case{"", 20, 0}, Case{"a", 20, 3}, Case{"Hit 18", 22, 0}, Case{"가나 b", 20, 1.5f},
                        Case{"\xF0\x9F\x98\x80x", 18, 2}, Case{"a\tb\x01", 20, 2}, Case{"ab\ncde\nf", 20, 1},
                        Case{"[ff0000]kept[-]", 20, 0}, Case{"  ", 16, 4}}) {
    TextSettings st;
    st.fontSize = c.fontSize;
    st.spacingX = c.spacingX;
    // Width does not read markup, so the layout must take [ff0000]kept[-] literally too. With line
    // breaks the widest line counts, since size.x is the width of the whole layout.
    st.encoding = false;
    EXPECT_EQ(TextMeasure::Width(c.text, c.fontSize, c.spacingX), TextMeasure::Layout(c.text, st).size.x) << c.text;
  }
}
