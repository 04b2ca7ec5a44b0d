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
  static constexpr const char* SUPPORT_SETTING = "menu.supportUrl";

  static std::string site();
  // The store's page of every app of the maker.
  static std::string developerPage();
  // The support page that the settings dialog's help link opens: by default on the maker's site.
  static std::string support();
};

}  // namespace shell
