/*
 * Builds an owned card from the server's id and keeps its marks as bits in one state word, which
 * the marking routines of the card lists set and clear.
 */
#include "cards/collection/GCardData.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/CardGuid.h"

GCardData::GCardData(const CardGuid& guid) : EntryID(guid.Entry()), ObjectID(guid.CardIndex()) {
  // The id's flags and the state word use separate enums, so each flag is carried over by itself.
  if (gflags::HasAny(guid.Flag(), CardFlag::Protected)) SetFlag(ItemSlotFlag::Protected);
  if (gflags::HasAny(guid.Flag(), CardFlag::Used)) SetFlag(ItemSlotFlag::Used);
}

void GCardData::CopyFromAnother(const GCardData& other) {
  EntryID = other.EntryID;
  ObjectID = other.ObjectID;
  m_State = other.m_State;
}

int GCardData::CompareTo(const GCardData& other) const {
  const bool mine = HasFlag(ItemSlotFlag::Used);
  const bool theirs = other.HasFlag(ItemSlotFlag::Used);
  // 0 means equal Used marks, not the same card.
  if (mine == theirs) return 0;
  return mine ? -1 : 1;
}

const DBC_Card* GCardData::GetMDBData() const {
  const DBC_Card* row = DBC_Card::GetById(EntryID);
  if (!row) GLog::LogWarning("DBC_Card is wrong. ID : {0}", EntryID);
  return row;
}

void GCardData::SetFlag(ItemSlotFlag flag) {
  if (!HasFlag(flag)) m_State |= flag;
}

void GCardData::ClearFlag(ItemSlotFlag flag) { m_State &= ~flag; }

bool GCardData::HasFlag(ItemSlotFlag flag) const { return gflags::HasAll(m_State, flag); }
