/*
 * Passes an item's name and price to the SDK's settlement screen; the answer is ignored.
 */
#include "account/GDP_ShowSettlementFund.h"

#include "account/DPAccount.h"

void GDP_ShowSettlementFund::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  // Optionals keep a null text, which is accepted, apart from a refused argument.
  std::optional<std::string> itemName, itemPrice;
  if (!ArgText("GDP_ShowSettlementFund", 1, arg1, itemName) || !ArgText("GDP_ShowSettlementFund", 2, arg2, itemPrice))
    return;
  if (m_Account)
    m_Account->ShowSettlementFund(itemName.value_or(std::string()), itemPrice.value_or(std::string()),
                                  Listener<IDPListener>());
}
