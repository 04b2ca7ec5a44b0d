#include "platform/core/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform {

namespace {
std::mutex providerMutex;
std::function<std::string(int)>& provider() {
  static std::function<std::string(int)> p;
  return p;
}

// Names of return addresses, resolved once: symbolising is what makes stack text slow.
std::shared_mutex cacheMutex;
std::unordered_map<void*, std::string>& frameNames() {
  static std::unordered_map<void*, std::string> names;
  return names;
}

std::string resolve(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_sname) return {};
  return StackTrace::formatFrame(demangle(info.dli_sname));
}

bool isReporterFrame(const std::string& frame) {
  // The console and the stack text itself never show in what they report.
  return frame.rfind("platform.StackTrace.", 0) == 0 || frame.rfind("platform.Console.", 0) == 0 ||
         frame.rfind("platform.Exception.", 0) == 0;
}

// Walks the frame-pointer chain (the build keeps frame pointers): a few nanoseconds a frame,
// where the table-driven unwinder takes hundreds. Every step is checked against this thread's
// stack bounds, so a frame from a library built without the chain ends the walk early.
int walkFramePointers(void** frames, int capacity) {
  thread_local std::pair<uintptr_t, uintptr_t> bounds = [] {
    pthread_attr_t attr;
    void* addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstack(&attr, &addr, &size);
      pthread_attr_destroy(&attr);
    }
    auto lo = reinterpret_cast<uintptr_t>(addr);
    return std::make_pair(lo, lo + size);
  }();
  auto* fp = static_cast<void**>(__builtin_frame_address(0));
  int n = 0;
  while (n < capacity) {
    auto at = reinterpret_cast<uintptr_t>(fp);
    if (at < bounds.first || at + 2 * sizeof(void*) > bounds.second || at % sizeof(void*) != 0) break;
    void* ret = fp[1];
    if (!ret) break;
    frames[n++] = ret;
    auto* next = static_cast<void**>(fp[0]);
    if (reinterpret_cast<uintptr_t>(next) <= at) break;
    fp = next;
  }
  return n;
}

std::string realStack(int skip) {
  void* frames[64];
  int n = walkFramePointers(frames, 64);
  if (n < 2) n = backtrace(frames, 64);
  // Names stay put once cached (node-based map), so pointers to them outlive the lock.
  const std::string* names[64];
  {
    std::shared_lock lock(cacheMutex);
    for (int i = 0; i < n; ++i) {
      auto it = frameNames().find(frames[i]);
      names[i] = it == frameNames().end() ? nullptr : &it->second;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (names[i]) continue;
    std::string name = resolve(frames[i]);
    std::unique_lock lock(cacheMutex);
    names[i] = &frameNames().emplace(frames[i], std::move(name)).first->second;
  }
  std::vector<const std::string*> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string& frame = *names[i];
    if (frame.empty()) continue;
    if (isReporterFrame(frame)) {
      lines.clear();
      continue;
    }
    lines.push_back(&frame);
  }
  std::string out;
  for (size_t i = static_cast<size_t>(std::max(skip, 0)); i < lines.size(); ++i) {
    out += "at ";
    out += *lines[i];
    out += '\n';
  }
  return out;
}
}  // namespace

namespace {
bool isIdentifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// Open brackets as a stack; a '>' closes only a '<', so "operator->" or "a>b" inside a
// decltype never unbalances the rest.
void track(std::string& open, char ch) {
  switch (ch) {
    case '(':
    case '[':
    case '{':
    case '<': open.push_back(ch); break;
    case '>':
      if (!open.empty() && open.back() == '<') open.pop_back();
      break;
    case ')':
    case ']':
    case '}': {
      const char opener = ch == ')' ? '(' : ch == ']' ? '[' : '{';
      while (!open.empty()) {
        const char top = open.back();
        open.pop_back();
        if (top == opener) break;
      }
      break;
    }
    default: break;
  }
}

bool startsOperator(const std::string& s, size_t i) {
  return s.compare(i, 8, "operator") == 0 && (i == 0 || s[i - 1] == ':' || s[i - 1] == ' ') &&
         (i + 8 >= s.size() || !isIdentifierChar(s[i + 8]));
}

// Where the operator name starting at `i` ends: its symbols and spaces are part of the name.
size_t operatorEnd(const std::string& s, size_t i) {
  size_t j = i + 8;
  if (s.compare(j, 2, "()") == 0 || s.compare(j, 2, "[]") == 0) return j + 2;
  constexpr std::string_view symbols = "+-*/%^&|~!=<>,";
  if (j < s.size() && symbols.find(s[j]) != std::string_view::npos) {
    while (j < s.size() && symbols.find(s[j]) != std::string_view::npos) ++j;
    // "operator< <int>": the space only keeps the brackets apart.
    if (j + 1 < s.size() && s[j] == ' ' && s[j + 1] == '<') ++j;
    return j;
  }
  // "operator new[]", "operator bool", "operator std::string": up to the parameter list.
  std::string open;
  for (; j < s.size(); ++j) {
    if (open.empty() && s[j] == '(') break;
    track(open, s[j]);
  }
  return j;
}

// Splits at `separator` outside brackets, operator names kept whole.
std::vector<std::string> splitTopLevel(const std::string& s, std::string_view separator) {
  std::vector<std::string> parts(1);
  std::string open;
  for (size_t i = 0; i < s.size();) {
    if (open.empty() && startsOperator(s, i)) {
      const size_t end = operatorEnd(s, i);
      parts.back().append(s, i, end - i);
      i = end;
    } else if (open.empty() && s.compare(i, separator.size(), separator) == 0) {
      parts.emplace_back();
      i += separator.size();
    } else {
      track(open, s[i]);
      parts.back().push_back(s[i++]);
    }
  }
  return parts;
}

// A member function's qualifiers and a clone suffix belong to the word before them.
bool isQualifierWord(const std::string& w) {
  for (std::string_view q : {"const", "volatile"})
    if (w.compare(0, q.size(), q) == 0 && (w.size() == q.size() || !isIdentifierChar(w[q.size()]))) return true;
  return !w.empty() && (w[0] == '&' || w[0] == '[');
}

// One scope of the name: a function's parameters and qualifiers go, a lambda keeps its number.
std::string scopeName(const std::string& part) {
  if (part.rfind("{lambda(", 0) == 0) {
    std::string open;
    for (size_t i = 7; i < part.size(); ++i) {
      track(open, part[i]);
      if (open.empty()) return "{lambda" + part.substr(i + 1);
    }
    return part;
  }
  std::string open;
  for (size_t i = 0; i < part.size();) {
    if (open.empty() && startsOperator(part, i)) {
      i = operatorEnd(part, i);
      continue;
    }
    if (open.empty() && part[i] == '(' && i > 0 && part[i - 1] != ' ') return part.substr(0, i);
    track(open, part[i++]);
  }
  return part;
}
}  // namespace

std::string StackTrace::formatFrame(const std::string& demangled) {
  std::string s = demangled;
  for (const std::string noise : {"[abi:cxx11]", "(anonymous namespace)::", "__cxx11::"})
    for (size_t at; (at = s.find(noise)) != std::string::npos;) s.erase(at, noise.size());
  // A template function demangles with its return type first: the name is the last word,
  // where spaces inside brackets or operator names do not part words.
  std::vector<std::string> words;
  for (auto& word : splitTopLevel(s, " ")) {
    if (word.empty()) continue;
    if (!words.empty() && words.back().back() == ')' && isQualifierWord(word))
      words.back() += ' ' + word;
    else
      words.push_back(std::move(word));
  }
  if (words.empty()) return s;
  std::string out;
  for (const auto& part : splitTopLevel(words.back(), "::")) {
    if (!out.empty()) out += '.';
    out += scopeName(part);
  }
  // Names inside template arguments keep their own form, with dots.
  for (size_t at; (at = out.find("::")) != std::string::npos;) out.replace(at, 2, ".");
  return out;
}

std::string StackTrace::current(int skip) {
  {
    std::lock_guard lock(providerMutex);
    if (provider()) return provider()(skip);
  }
  return realStack(skip);
}

void StackTrace::setProvider(std::function<std::string(int)> p) {
  std::lock_guard lock(providerMutex);
  provider() = std::move(p);
}

}  // namespace platform
