/*
 * Supplies the keys for the DPDictionary given to FBLogEvent or FBLogPurchase, where each becomes
 * a key of the parameter object.
 */
#pragma once
// Parameter names of the Facebook app events.

class DPFBAppEventParameterName {
 public:
  static constexpr const char* ContentID = "fb_content_id";
  static constexpr const char* ContentType = "fb_content_type";
  static constexpr const char* Currency = "fb_currency";
  static constexpr const char* Description = "fb_description";
  static constexpr const char* Level = "fb_level";
  static constexpr const char* MaxRatingValue = "fb_max_rating_value";
  // Dictionary values are texts, so a caller has to convert numbers first: three items are added
  // as "3".
  static constexpr const char* NumItems = "fb_num_items";
  static constexpr const char* PaymentInfoAvailable = "fb_payment_info_available";
  static constexpr const char* RegistrationMethod = "fb_registration_method";
  static constexpr const char* SearchString = "fb_search_string";
  static constexpr const char* Success = "fb_success";
};
