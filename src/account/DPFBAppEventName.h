/*
 * Supplies fixed texts to pass as the event name of DPAccount::FBLogEvent. That method takes any
 * string and does not compare it with these, so a misspelt name would be sent as it is.
 */
#pragma once
// Names of the Facebook app events logged through DPAccount::FBLogEvent.

class DPFBAppEventName {
 public:
  static constexpr const char* AchievedLevel = "fb_mobile_level_achieved";
  static constexpr const char* ActivatedApp = "fb_mobile_activate_app";
  static constexpr const char* AddedPaymentInfo = "fb_mobile_add_payment_info";
  static constexpr const char* AddedToCart = "fb_mobile_add_to_cart";
  static constexpr const char* AddedToWishlist = "fb_mobile_add_to_wishlist";
  static constexpr const char* CompletedRegistration = "fb_mobile_complete_registration";
  // The text does not always follow the constant's name, so it cannot be derived from it.
  static constexpr const char* CompletedTutorial = "fb_mobile_tutorial_completion";
  static constexpr const char* InitiatedCheckout = "fb_mobile_initiated_checkout";
  // Logging this name is separate from FBLogPurchase, which sends its own operation with amount
  // and currency.
  static constexpr const char* Purchased = "fb_mobile_purchase";
  static constexpr const char* Rated = "fb_mobile_rate";
  static constexpr const char* Searched = "fb_mobile_search";
  static constexpr const char* SpentCredits = "fb_mobile_spent_credits";
  static constexpr const char* UnlockedAchievement = "fb_mobile_achievement_unlocked";
  static constexpr const char* ViewedContent = "fb_mobile_content_view";
};
