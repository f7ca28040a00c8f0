/*
 * Hides the card hand at the begin and shows it at the end, whatever its earlier visibility.
 */
#include "stage/phase/Seq_Teleport.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_Teleport::OnStateBegin() { GHandWindows::Get().Hide(); }

void Seq_Teleport::OnStateEnd() { GHandWindows::Get().Show(); }

}  // namespace Phase
