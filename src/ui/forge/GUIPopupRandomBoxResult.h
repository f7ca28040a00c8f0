#pragma once
// The shared part of the two draw result screens (the cards of a pack, the
// rewards of item boxes): ten layouts in the template, layout k holding k
// children that mark where the k results go, the recycled pieces the screen
// took from the template pool, and the goods id the result was bought with
// (0 for a result from the bag).
//
// SetInfo hides the layouts and hands layout k to SetValue for k results. A
// result of none reaches SetValue without a layout, and one of more than ten
// with layout ten and its first ten entries, so that every result reaches the
// screen's end state and its confirm button: there is always a way out of
// the modal screen. ContirmButton gives the pieces back and closes the screen
// and the effect window.

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"

template <class T>
class GUIPopupRandomBoxResult : public GUIWndBase {
 public:
  static constexpr int32_t kMaxLayout = 10;

  engine::Ref<engine::GameObject> One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten;
  BOOST_DESCRIBE_CLASS(GUIPopupRandomBoxResult, (), (One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten), (),
                       ())

  std::vector<engine::Ref<engine::GameObject>> sampleObj;
  int32_t ShopId = 0;

  virtual void SetInfo(const std::vector<T>& resultItem, int32_t slot, int32_t itemCount) {
    for (engine::GameObject* layout : Layouts())
      if (layout) layout->SetActive(false);
    const int32_t k = static_cast<int32_t>(resultItem.size());
    if (k == 0) return SetValue(nullptr, resultItem, itemCount, slot);
    if (k > kMaxLayout) {
      GLog::LogWarning("{0} results: the first {1} are shown", k, kMaxLayout);
      const std::vector<T> shown(resultItem.begin(), resultItem.begin() + kMaxLayout);
      return SetValue(Layout(kMaxLayout), shown, itemCount, slot);
    }
    SetValue(Layout(k), resultItem, itemCount, slot);
  }
  virtual void SetValue(engine::GameObject* /*layout*/, const std::vector<T>& /*resultItem*/, int32_t /*resultCount*/,
                        int32_t /*slot*/) {}

  void ContirmButton() {
    FreeSamples();
    GUIMgr* ui = GUIMgr::Get();
    if (!ui) return;
    if (auto* wnd = dynamic_cast<GUIWindowBase*>(owner())) ui->CloseUI(wnd, false);
    ui->CloseUI<GUIWindowGUIEffect>(false);
  }

  // Layout k (1 to 10), or none.
  engine::GameObject* Layout(int32_t k) const {
    if (k < 1 || k > kMaxLayout) return nullptr;
    return Layouts()[static_cast<size_t>(k - 1)];
  }

 protected:
  std::array<engine::GameObject*, kMaxLayout> Layouts() const {
    return {One.Get(), Two.Get(), Three.Get(), Four.Get(), Five.Get(),
            Six.Get(), Seven.Get(), Eight.Get(), Nine.Get(), Ten.Get()};
  }
  void FreeSamples() {
    std::vector<engine::Ref<engine::GameObject>> pieces;
    pieces.swap(sampleObj);
    GUIMgr* ui = GUIMgr::Get();
    for (auto& piece : pieces)
      if (ui && piece.Get()) ui->FreeRecycleUI(piece.Get());
  }
};
