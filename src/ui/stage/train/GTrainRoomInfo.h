#pragma once
// A room of the training tower's 3D set: placed one step per floor
// (stepSize x (roomIndex + 1)) and numbered by its three plates with the
// floor shown to the player (the room's index minus one, in hundreds, tens
// and units). Room 0 stands below the first floor and shows no number: its
// plates are hidden. A free room has the index -1.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TrainRoomNumberControl;

class GTrainRoomInfo : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "TrainMode/TrainRoom";

  engine::Ref<TrainRoomNumberControl> m_NumberTitle;
  engine::Ref<TrainRoomNumberControl> m_NumberFirst;
  engine::Ref<TrainRoomNumberControl> m_NumberSecond;
  engine::Ref<TrainRoomNumberControl> m_NumberThird;
  BOOST_DESCRIBE_CLASS(GTrainRoomInfo, (), (m_NumberTitle, m_NumberFirst, m_NumberSecond, m_NumberThird), (), ())

  int32_t m_RoomIndex = -1;

  bool SetInfo(int32_t roomIndex, const engine::Vector3& stepSize);
  void Create() {}
  void ClaerInfo() { m_RoomIndex = -1; }
  int32_t GetRoomIndex() const { return m_RoomIndex; }
};
