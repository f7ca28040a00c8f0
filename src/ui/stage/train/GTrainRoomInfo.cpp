/*
 * Places a room along the step vector and sets its three digit plates, skipping a plate that is
 * unset.
 */
#include "ui/stage/train/GTrainRoomInfo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/stage/train/TrainRoomNumberControl.h"

bool GTrainRoomInfo::SetInfo(int32_t roomIndex, const engine::Vector3& stepSize) {
  m_RoomIndex = roomIndex;
  transform()->SetLocalPosition(stepSize * static_cast<float>(roomIndex + 1));
  const int32_t n = roomIndex - 1;
  const bool numbered = n >= 0;
  // Room 124 gives n = 123 and the digits 1, 2, 3. From n = 1000 on, the first value is 10 or
  // more.
  const int32_t digits[] = {n / 100, (n % 100) / 10, n % 10};
  const engine::Ref<TrainRoomNumberControl>* plates[] = {&m_NumberFirst, &m_NumberSecond, &m_NumberThird};
  for (size_t i = 0; i < 3; ++i) {
    TrainRoomNumberControl* plate = plates[i]->Get();
    if (!plate) continue;
    plate->gameObject()->SetActive(numbered);
    if (numbered) plate->IndexNum = static_cast<float>(digits[i]);
  }
  return true;
}
