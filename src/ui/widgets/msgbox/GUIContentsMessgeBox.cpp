#include "ui/widgets/msgbox/GUIContentsMessgeBox.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"

GUIContentsMessgeBox::GUIContentsMessgeBox() {
  AddMessage(-1, Type_UIGameString::Warning, Type_UIGameString::Error_InternalError, MessageBoxType::Only_OK, {}, {});
  AddMessage(-2, Type_UIGameString::Warning, Type_UIGameString::Error_WrongRequest, MessageBoxType::Only_OK, {}, {});
}

void GUIContentsMessgeBox::AddMessage(int32_t errCode, Type_UIGameString title, Type_UIGameString context,
                                      MessageBoxType type, Action ok, Action cancel) {
  if (m_Titles.count(errCode) || m_Contexts.count(errCode) || m_Types.count(errCode) || m_OkActs.count(errCode) ||
      m_CancelActs.count(errCode)) {
    GLog::LogWarning("Already Has ErrCode. Num :{0}", errCode);
    return;
  }
  m_Titles[errCode] = title;
  m_Contexts[errCode] = context;
  m_Types[errCode] = type;
  m_OkActs[errCode] = std::move(ok);
  m_CancelActs[errCode] = std::move(cancel);
}

void GUIContentsMessgeBox::ShowMessage(int32_t errCode) {
  if (!m_Titles.count(errCode) || !m_Contexts.count(errCode) || !m_Types.count(errCode) || !m_OkActs.count(errCode) ||
      !m_CancelActs.count(errCode)) {
    GLog::LogWarning("Don't have ErrorCode. Num :{0}", errCode);
    return;
  }
  GUtil_MessageBox::Get()->Show(m_Types[errCode], m_Titles[errCode], m_Contexts[errCode], m_OkActs[errCode],
                                m_CancelActs[errCode], "");
}

void GUIContentsMessgeBox::Clear() {
  m_Titles.clear();
  m_Contexts.clear();
  m_Types.clear();
  m_OkActs.clear();
  m_CancelActs.clear();
}
