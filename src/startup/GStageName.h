#pragma once
// The title of a field or stage when it begins: composes the texts for the
// current field (the world field's name; the stage or mode name with a second
// and third line in combat fields) and opens the matching title window; names
// the front and back effects the title windows play. The title shown last is
// kept by its kind, so that the next one replaces it.
//
// Every failure (no current field row, no boss row for a raid, a field type
// without a title) is a UI warning and no window. A class singleton for the
// run; main thread only.

#include <cstdint>
#include <string>

#include "core/GSingletoneByClass.h"
#include "startup/GStartupWindows.h"

class GStageName : public GSingletoneByClass<GStageName> {
 public:
  // The title banner shown for the type (a Type_Field value), or None.
  eStageTitle Show(int32_t type);
  eStageTitle Begin(int32_t type, const std::string& text1, const std::string& text2, const std::string& text3);
  static std::string GetEffectName(int32_t type, bool isFront);
  void ForceClose();

  // The title banner shown last (None for none).
  eStageTitle GetCurTitle() const { return m_CurTitle; }

 private:
  friend class GSingletoneByClass<GStageName>;
  GStageName() = default;
  eStageTitle m_CurTitle = eStageTitle::None;
};
