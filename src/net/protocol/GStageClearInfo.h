#pragma once
// A stage's clear record: the best score (stars), the stage's field id, the
// clear count and the last entry, from which raid waiting times count.

#include <cstdint>
#include <optional>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"

struct GStageClearInfo {
  int32_t Score = 0;
  int32_t FieldId = 0;
  int32_t ClearCount = 0;
  std::optional<GDateTime> EntryTime;
};
BOOST_DESCRIBE_STRUCT(GStageClearInfo, (), (Score, FieldId, ClearCount, EntryTime))
