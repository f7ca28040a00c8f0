/*
 * Decides whether a message is text or an emoticon and shows it through one of two pooled presets.
 * SetMessage switches both presets off, allocates the one it needs unless it is already held,
 * fills it, repositions the grid and measures the result. After drawing both kinds a builder holds
 * both presets, with just one active. Whoever owns the builder has to call Dispose when done,
 * since nothing else here returns the widgets.
 */
#include "ui/social/chat/GChatBlock_MessageBuilder.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_ChatEmoticon.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GChatExtension_ConvertEmoticon.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// UTF-8 continuation bytes start with the bits 10, so masking the top two bits gives 0x80; the
// byte 0xB0 is one, the letter 0x41 is not.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text without its first and its last character (UTF-8).
std::string Inner(const std::string& text) {
  if (text.empty()) return {};
  // Both ends move by whole characters, not bytes. For brackets around one three-byte character, 5
  // bytes in all, begin stays 1 and end stays 4, which leaves the 3 bytes between.
  size_t begin = 1;
  while (begin < text.size() && IsContinuation(text[begin])) ++begin;
  size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(text[end])) --end;
  // A text of one or two characters has nothing between its ends; the test also keeps the unsigned
  // subtraction from wrapping.
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

void Deactivate(engine::Component* c) {
  if (c) c->gameObject()->SetActive(false);
}

}  // namespace

bool GChatBlock_MessageBuilder::IsEmoticonMessage(const std::string& message) {
  if (message.find('<') == std::string::npos || message.find('>') == std::string::npos) return false;
  // The table's own rows: the same list the chat model caches, read where it
  // lives so that a reloaded table is never read through old pointers.
  bool found = false;
  for (const DBC_Type_ChatEmoticon* row : DBC_Type_ChatEmoticon::Select()) {
    if (!row) continue;
    const std::string name = row->Name();
    // Sizes are in bytes: a name of 6 bytes matches only a message of 8, so a name inside a longer
    // sentence stays text.
    if (message.find(name) != std::string::npos && message.size() == name.size() + 2) found = true;
  }
  return found;
}

// New presets hang under the grid so that it can arrange them, or under the builder itself when
// the template has no grid.
engine::GameObject* GChatBlock_MessageBuilder::Parent() {
  engine::Grid* grid = Grid.Get();
  return grid ? grid->gameObject() : gameObject();
}

int GChatBlock_MessageBuilder::SetMessage(const std::string& message, int /*maxLength*/, bool is3DUI) {
  // Without this the preset of an earlier message of the other kind would stay visible and be
  // counted in the width.
  Deactivate(PresetLabel.Get());
  Deactivate(PresetEmoticon.Get());
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (IsEmoticonMessage(message)) {
    // The 3D flag matters only when a preset is allocated; one already held is reused in the form
    // it has.
    if (!PresetEmoticon && ui)
      if (engine::GameObject* obj =
              ui->AllocRecycleUI(is3DUI ? "Chat_PresetEmoticon3D" : "Chat_PresetEmoticon", Parent()))
        PresetEmoticon.Reset(obj->GetComponent<GChatExtension_ConvertEmoticon>());
    if (GChatExtension_ConvertEmoticon* emoticon = PresetEmoticon.Get()) {
      emoticon->gameObject()->SetActive(true);
      emoticon->SetEmoticon(Inner(message), kEmoticonHeight);
    }
  } else {
    if (!PresetLabel && ui)
      if (engine::GameObject* obj = ui->AllocRecycleUI(is3DUI ? "Chat_PresetLabel3D" : "Chat_PresetLabel", Parent()))
        PresetLabel.Reset(obj->GetComponent<GUIKavraFont>());
    if (GUIKavraFont* label = PresetLabel.Get()) {
      label->gameObject()->SetActive(true);
      label->SetText(message);
      if (auto* widget = label->GetComponent<engine::Label>()) widget->MakePixelPerfect();
    }
  }
  if (engine::Grid* grid = Grid.Get()) grid->Reposition();
  // Measured last, because the width depends on the text and size set above.
  return GetChildTotalSize(Grid.Get());
}

void GChatBlock_MessageBuilder::Dispose() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (GUIKavraFont* label = PresetLabel.Get(); label && ui) ui->FreeRecycleUI(label->gameObject());
  if (GChatExtension_ConvertEmoticon* emoticon = PresetEmoticon.Get(); emoticon && ui)
    ui->FreeRecycleUI(emoticon->gameObject());
  // Both references are cleared even when the interface manager is gone, so a second Dispose finds
  // nothing to free.
  PresetLabel.Reset();
  PresetEmoticon.Reset();
}

int GChatBlock_MessageBuilder::GetChildTotalSize(engine::Grid* grid) {
  if (!grid) return 0;
  int total = 0;
  engine::Transform* t = grid->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    // The preset that is switched off is still a child of the grid and must not add to the width.
    if (!child->activeSelf()) continue;
    if (auto* widget = child->GetComponent<engine::Widget>()) total += widget->width();
  }
  return total;
}
