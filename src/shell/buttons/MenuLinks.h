#pragma once

#include <string>

namespace shell {

// The maker's addresses that the menu's link buttons open; settings, so that a deployment can
// point them elsewhere.
struct MenuLinks {
  static constexpr const char* SITE_SETTING = "menu.siteUrl";
  static constexpr const char* STORE_SETTING = "menu.storeUrl";
  static constexpr const char* DEVELOPER_SETTING = "menu.developerName";
  static constexpr const char* DEFAULT_SITE = "https://www.vyr.example/";
  static constexpr const char* DEFAULT_STORE = "https://play.vyr.example/";
  static constexpr const char* DEFAULT_DEVELOPER = "VYR Edu";

  static std::string site();
  // The store's page of every app of the maker.
  static std::string developerPage();
};

}  // namespace shell
