/*
 * Builds the addresses for the link buttons from settings, falling back to the defaults in the
 * header. The settings are read again on each call, so nothing is cached here.
 */
#include "src/shell/buttons/MenuLinks.h"

#include "platform/config/Config.h"
#include "platform/net/UriEscape.h"

namespace shell {

std::string MenuLinks::site() { return platform::config::Config::getString(SITE_SETTING, DEFAULT_SITE); }

std::string MenuLinks::developerPage() {
  std::string store = platform::config::Config::getString(STORE_SETTING, DEFAULT_STORE);
  // A base with or without its final slash gives the same address, and an empty one becomes just
  // "/".
  if (store.empty() || store.back() != '/') store += '/';
  // Escaping keeps spaces and characters such as & inside the id value.
  return store + "store/apps/developer?id=" +
         platform::net::escapeDataString(platform::config::Config::getString(DEVELOPER_SETTING, DEFAULT_DEVELOPER));
}

std::string MenuLinks::support() {
  std::string site = MenuLinks::site();
  if (site.empty() || site.back() != '/') site += '/';
  // A support setting of its own wins outright; the site only shapes the default.
  return platform::config::Config::getString(SUPPORT_SETTING, site + "index.php?page=support#1");
}

}  // namespace shell
