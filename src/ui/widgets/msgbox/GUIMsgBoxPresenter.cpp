/*
 * Remembers the last box shown and reuses it only while IsOpen holds; without a window manager it
 * returns null.
 */
#include "ui/widgets/msgbox/GUIMsgBoxPresenter.h"

#include "ui/framework/GUIMgr.h"
#include "ui/widgets/msgbox/GUIMsgBox.h"

GMessageBoxWindow* GUIMsgBoxPresenter::LoadAndShow() {
  if (GUIMsgBox* open = m_Open.Get(); open && open->IsOpen()) return open;
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return nullptr;
  GUIMsgBox* box = mgr->ShowUI<GUIMsgBox>();
  m_Open.Reset(box);
  return box;
}
