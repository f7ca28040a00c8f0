#pragma once
// One overall progress made of named parts with fixed shares (summing to at most
// 1), each fed by its own GProgressPrint; every update reports the sum of the
// parts' contributions. The printers it hands out stop reaching it once it is gone.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GProgressPrint.h"

class GRatioCtrl {
 public:
  using FuncUpdate = std::function<void(float _percent)>;

  class CProgress {
   public:
    std::string strName;
    float fPercent = 0.0f;  // current contribution
    float fRatio = 0.0f;    // share
  };

  explicit GRatioCtrl(FuncUpdate _Func);
  ~GRatioCtrl();
  GRatioCtrl(const GRatioCtrl&) = delete;
  GRatioCtrl& operator=(const GRatioCtrl&) = delete;

  // Sets the sum of shares to 0; the parts stay.
  void Init() { m_fTotalRatio = 0.0f; }
  // A part whose share would take the sum past 1 is refused with a warning.
  void AddProgress(const std::string& _strName, float _ratio);
  // The printer of the first part of that name, none when there is none.
  std::shared_ptr<GProgressPrint> GetProgress(const std::string& _strName) const;
  void UpdateProgress(GProgressPrint* print, float _percent);

 private:
  FuncUpdate m_Func;
  std::vector<std::pair<std::shared_ptr<GProgressPrint>, CProgress>> m_DicProgress;  // in the order added
  float m_fMax_Ratio = 1.0f;
  float m_fTotalRatio = 0.0f;
  std::shared_ptr<GRatioCtrl*> m_self;  // the printers' weak way back
};
