/*
 * Turns a compiler's type name into a short readable one: demangle() decodes it, then
 * stripNamespaces() drops the qualifiers, including those inside template arguments.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string stripNamespaces(const std::string& input) {
  std::string qualified = input;
  static const std::string anonymous = "(anonymous namespace)::";
  // Removed up front because its parentheses and space would end the identifier, and the scan
  // below would keep them.
  for (size_t at; (at = qualified.find(anonymous)) != std::string::npos;) qualified.erase(at, anonymous.size());
  std::string out;
  out.reserve(qualified.size());
  size_t tokenStart = 0;  // where the current qualified identifier began in `out`
  for (size_t i = 0; i < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
      // Drops the qualifier just copied: "a::B<c::D>" becomes "B<D>", since '<' starts a new
      // token.
      out.resize(tokenStart);
      ++i;
      continue;
    }
    out.push_back(c);
    bool ident = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ident) tokenStart = out.size();
  }
  return out;
}

std::string simpleTypeName(const std::type_info& type) { return stripNamespaces(demangle(type.name())); }

}  // namespace platform
