/*
 * Turns one chat record into a visible line: SetInfo copies the record, switches the parts on,
 * then fills tag, speaker and message in turn and lays the table out last. Tag and speaker are
 * wrapped in the colour of the channel's table row, while the message reaches the builder without
 * it. OnFree and Dispose both hand the builder's widgets back, and the next SetMessage takes new
 * ones.
 */
#include "ui/social/chat/GChatBlock.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_Chat.h"
#include "player/social/GChatMgr.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

void SetObjectActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Natural(GUIKavraFont* font) {
  if (!font) return;
  if (auto* label = font->GetComponent<engine::Label>()) label->MakePixelPerfect();
}

}  // namespace

bool GChatBlock::IsPlayerLine(Type_Chat type) {
  return type == Type_Chat::Normal || type == Type_Chat::Whisper || type == Type_Chat::Party ||
         type == Type_Chat::Guild;
}

void GChatBlock::Layout() {
  if (engine::Table* table = Table.Get()) table->Reposition();
}

void GChatBlock::OnFree() {
  if (GChatBlock_MessageBuilder* builder = TextBuilder.Get()) builder->Dispose();
  GUIScrollViewItemBase::OnFree();
}

void GChatBlock::Dispose() {
  if (GChatBlock_MessageBuilder* builder = TextBuilder.Get()) builder->Dispose();
}

void GChatBlock::SetInfo(const NDChatReponse* Data) {
  SetShowBlock(false);
  if (!Data) return;
  // The block keeps its own copy: GChatWindow passes a pointer into a list that it reassigns on
  // each refresh.
  m_Data = *Data;
  SetShowBlock(true);  // laid out as it shows
  const DBC_Type_Chat* row = DBC_Type_Chat::GetById(m_Data.ChatType);
  if (!row) return;
  const std::string name = row->Name();
  SetTextType(name.empty() ? std::string() : GFormat::Format("<{0}>", name), row->Color);
  // The name is escaped before SetTextChatter adds the colour, so markup typed into a name is
  // neutralised while the channel's colour still works.
  SetTextChatter(GChatMgr::EscapeMarkup(m_Data.Chatter), row->Color);
  // Has to follow the two text calls, because the labels are sized to the text they hold.
  SetLabelAutoWidth();
  const bool escaped = IsPlayerLine(static_cast<Type_Chat>(m_Data.ChatType));
  SetTextMessage(escaped ? GChatMgr::EscapeMarkup(m_Data.Message) : m_Data.Message, row->Color);
  // The layout made by SetShowBlock ran with blank labels; by now widths have changed and an empty
  // tag or speaker has been switched off, so the table is arranged again.
  Layout();
}

void GChatBlock::SetShowBlock(bool isOn) {
  SetObjectActive(ChatType.Get(), isOn);
  SetObjectActive(ChatterId.Get(), isOn);
  SetObjectActive(TextBuilder.Get(), isOn);
  // The blank wipes the previous line's text from a reused block.
  if (GUIKavraFont* type = ChatType.Get()) type->SetText(" ");
  if (GUIKavraFont* chatter = ChatterId.Get()) chatter->SetText(" ");
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(isOn);
  if (isOn) Layout();
}

// A tag or speaker with no text (a type without a name, a line the game
// writes itself) leaves its label out of the line rather than an empty box.
void GChatBlock::SetTextType(const std::string& typeText, const std::string& color) {
  GUIKavraFont* type = ChatType.Get();
  if (!type) return;
  type->SetText(GUtil::SetStringColor(color, typeText));
  // Tests the plain text, since the coloured string may hold markup even when there is nothing to
  // show.
  type->gameObject()->SetActive(!typeText.empty());
}

void GChatBlock::SetTextChatter(const std::string& chatterText, const std::string& color) {
  GUIKavraFont* chatter = ChatterId.Get();
  if (!chatter) return;
  chatter->SetText(GUtil::SetStringColor(color, chatterText));
  chatter->gameObject()->SetActive(!chatterText.empty());
}

void GChatBlock::SetLabelAutoWidth() {
  Natural(ChatType.Get());
  Natural(ChatterId.Get());
}

void GChatBlock::SetTextMessage(const std::string& text, const std::string& /*color*/) {
  if (GChatBlock_MessageBuilder* builder = TextBuilder.Get()) builder->SetMessage(text, 0, false);
}
