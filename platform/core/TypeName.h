#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// Demangled name with every namespace qualifier removed ("VyrUtils::Sound::SoundManager" gives
// "SoundManager").
std::string simpleTypeName(const std::type_info& type);
std::string demangle(const char* mangled);
std::string stripNamespaces(const std::string& qualified);

template <class T>
std::string typeName() {
  return simpleTypeName(typeid(T));
}

template <class T>
std::string typeNameOf(const T& value) {
  return simpleTypeName(typeid(value));
}

}  // namespace platform
