#pragma once
// The stand-ins behind the engine's Android bridge that the client runs with on
// this machine, each under the class name of the integration settings
// (account/DPAccountSettings.h):
//   the account plugin     only when configured (--account-config, --account)
//   the offer-wall SDK     always; --offerwall-config and --offerwall over its defaults
//   the ad tracker and     always; --ads and --crash-reporter
//   the crash reporter
// A class name the settings leave empty gets no stand-in. The bridge holds a
// stand-in weakly: it answers while this object lives.

#include <memory>
#include <string>
#include <vector>

struct AppOptions;
namespace engine {
class AccountPluginStandIn;
class OfferWallPluginStandIn;
class StaticPluginStandIn;
}  // namespace engine

class PlatformStandIns {
 public:
  // False, with the reason, for a configuration that does not apply.
  bool Install(const AppOptions& opts, std::string& error);

 private:
  bool InstallAccountPlugin(const AppOptions& opts, const std::string& className, std::string& error);
  bool InstallOfferWall(const AppOptions& opts, const std::string& className, std::string& error);
  bool InstallStaticPlugin(const std::vector<std::string>& settings, const std::string& className,
                           const std::vector<std::string>& methods, std::string& error);

  std::shared_ptr<engine::AccountPluginStandIn> m_account;
  std::shared_ptr<engine::OfferWallPluginStandIn> m_offerWall;
  std::vector<std::shared_ptr<engine::StaticPluginStandIn>> m_static;
};
