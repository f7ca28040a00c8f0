/*
 * Merges the progress of weighted parts into one number. The printer made for a part calls back
 * into UpdateProgress, which stores that part's contribution and reports the new sum.
 */
#include "core/GRatioCtrl.h"

#include "core/GLog.h"

GRatioCtrl::GRatioCtrl(FuncUpdate _Func) : m_Func(std::move(_Func)), m_self(std::make_shared<GRatioCtrl*>(this)) {}

// Printers may outlive this object, so a callback checks this pointer as well as the weak
// reference before calling in.
GRatioCtrl::~GRatioCtrl() { *m_self = nullptr; }

void GRatioCtrl::AddProgress(const std::string& _strName, float _ratio) {
  // A little slack, so that shares such as 0.8 and 0.2 fill the whole exactly.
  if (m_fTotalRatio + _ratio > m_fMax_Ratio + 1e-6f) {
    GLog::LogWarning("GRatioCtrl AddProgress : MAX값을 초과함");
    return;
  }
  std::weak_ptr<GRatioCtrl*> self = m_self;
  auto print = std::make_shared<GProgressPrint>([self](GProgressPrint* p, float percent) {
    if (auto s = self.lock(); s && *s) (*s)->UpdateProgress(p, percent);
  });
  CProgress part;
  part.strName = _strName;
  part.fRatio = _ratio;
  m_DicProgress.emplace_back(std::move(print), std::move(part));
  m_fTotalRatio += _ratio;
}

std::shared_ptr<GProgressPrint> GRatioCtrl::GetProgress(const std::string& _strName) const {
  for (const auto& [print, part] : m_DicProgress)
    if (part.strName == _strName) return print;
  return nullptr;
}

void GRatioCtrl::UpdateProgress(GProgressPrint* print, float _percent) {
  CProgress* found = nullptr;
  // Parts are matched by printer address, not by name.
  for (auto& [p, part] : m_DicProgress)
    if (p.get() == print) found = &part;
  if (!found) {
    GLog::LogWarning("GRatioCtrl UpdateProgress : 대응되는 키값이 없음");
    return;
  }
  // Overwrites the earlier contribution, so repeated reports do not pile up: shares 0.8 and 0.2 at
  // 0.5 and 1 give 0.4 + 0.2 = 0.6.
  found->fPercent = found->fRatio * _percent;
  float total = 0.0f;
  for (const auto& entry : m_DicProgress) total += entry.second.fPercent;
  if (m_Func) m_Func(total);
}
