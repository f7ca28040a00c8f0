#pragma once
// The publisher'\''s customer-service plate (the customer-centre button). A plate
// button's answer is logged.

#include <string>

#include "account/GDPClassType.h"

class GDP_BasePlate : public GDPClassType, public IDPPlateListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnActionPerformedResult(const DPResult& result) override;
};
