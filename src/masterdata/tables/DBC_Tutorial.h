#pragma once
// Rows of the table "Tutorial": one per guide tutorial, with the event that may
// start it (EventType, a Type_Tutorial value, and EventCondition, a
// Type_TutorialCondition id) and its conditions: the tutorial finished first
// (PreConditionID, 0 for none), the lowest level, a quest cleared and a quest in
// progress (0 for none).

#include "masterdata/store/DBC_Base.h"

#define DBC_Tutorial_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                      \
  COL(std::string, TutorialName)        \
  COL(int32_t, PreConditionID)          \
  COL(int32_t, LevelCondition)          \
  COL(int32_t, QuestCondition)          \
  COL(int32_t, QuestProgressCondition)  \
  COL(int32_t, EventType)               \
  COL(int32_t, EventCondition)

class DBC_Tutorial : public DBC_Row<DBC_Tutorial> {
  DBC_TABLE(DBC_Tutorial)
};
