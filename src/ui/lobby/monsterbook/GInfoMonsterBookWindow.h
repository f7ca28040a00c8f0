#pragma once
// The monster book: a page of the information book, on the middle layer, not
// modal, built from the template "Info_MonsterBook" with its list part and
// its detail part. Closing it clears the book's "new" mark; the back key
// closes it and goes on to the window below.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIInfo_MonsterBookDictionary;
class GUIInfo_MonsterBookView;

class GInfoMonsterBookWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Info_MonsterBook";

  engine::Ref<GUIInfo_MonsterBookView> m_View;
  engine::Ref<GUIInfo_MonsterBookDictionary> m_Dictionary;

  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;

  void SelectUpdate(int index);
  GUIInfo_MonsterBookView* GetView() const { return m_View.Get(); }
  GUIInfo_MonsterBookDictionary* GetDictionary() const { return m_Dictionary.Get(); }
};
