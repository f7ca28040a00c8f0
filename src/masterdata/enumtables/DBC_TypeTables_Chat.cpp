// The chat and mail enumeration tables.

#include <algorithm>

#include "masterdata/enumtables/DBC_Type_Chat.h"
#include "masterdata/enumtables/DBC_Type_ChatEmoticon.h"
#include "masterdata/enumtables/DBC_Type_ChatMessage.h"
#include "masterdata/enumtables/DBC_Type_Mail.h"
#include "masterdata/enumtables/DBC_Type_MailAccount.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Chat)
DBC_DEFINE_TABLE(DBC_Type_ChatEmoticon)
DBC_DEFINE_TABLE(DBC_Type_ChatMessage)
DBC_DEFINE_TABLE(DBC_Type_Mail)
DBC_DEFINE_TABLE(DBC_Type_MailAccount)

int32_t DBC_Type_ChatMessage::GetIntervalSeconds(Type_ChatMessage type) {
  const DBC_Type_ChatMessage* row = GetById(type);
  if (!row) return 1000000;
  // Whole seconds; an interval under one second would fire on every tick.
  return std::max(row->IntervalTime / 1000, 1);
}
