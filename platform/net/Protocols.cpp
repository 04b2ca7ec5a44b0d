/*
 * Turns comma-separated scheme lists into a normal form and answers questions about them.
 * normalizeProtocols() checks a list once, and the other list functions split its result again on
 * each call. Schemes are compared in lower case.
 */
#include "platform/net/Protocols.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace platform::net {

namespace {

// Drops empty items and all white space, even inside a name: " HTTPS, ,file" gives "https" and
// "file".
std::vector<std::string> split(std::string_view list) {
  std::vector<std::string> out;
  std::string item;
  auto flush = [&] {
    if (!item.empty()) out.push_back(item);
    item.clear();
  };
  for (char c : list) {
    if (c == ',')
      flush();
    else if (!std::isspace(static_cast<unsigned char>(c)))
      item.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // The last item has no comma after it.
  flush();
  return out;
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
  return out;
}

}  // namespace

std::string normalizeProtocols(std::string_view list) {
  auto items = split(list);
  if (items.empty()) throw std::invalid_argument("No protocol allowed");
  for (const auto& i : items)
    if (i != "http" && i != "https" && i != "file") throw std::invalid_argument("Unknown protocol \"" + i + "\"");
  return join(items);
}

// "https,file" becomes "https"; "file" alone becomes an empty list.
std::string redirectProtocols(std::string_view normalized) {
  std::vector<std::string> out;
  for (auto& i : split(normalized))
    if (i != "file") out.push_back(i);
  return join(out);
}

std::string urlScheme(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return scheme;
}

// Compares whole items, so "http" is not allowed by "https".
bool protocolAllowed(std::string_view scheme, std::string_view normalized) {
  for (auto& i : split(normalized))
    if (i == scheme) return true;
  return false;
}

std::string protocolRefusedText(std::string_view scheme) {
  return "Protocol \"" + std::string(scheme) + "\" not supported or disabled in libcurl";
}

}  // namespace platform::net
