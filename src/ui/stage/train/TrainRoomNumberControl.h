#pragma once
// A number plate of a training room: its material shows one cell of a
// number sheet of ColumnCount x RowCount cells, the cell IndexNum (taken
// modulo the cell count every frame).

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
class Material;
}

class TrainRoomNumberControl : public engine::Behaviour {
 public:
  float ColumnCount = 1;
  float RowCount = 1;
  float IndexNum = 1;
  BOOST_DESCRIBE_CLASS(TrainRoomNumberControl, (), (ColumnCount, RowCount, IndexNum), (), ())

  std::shared_ptr<engine::Material> mat;

  void Start() override;
  void Update() override;
};
