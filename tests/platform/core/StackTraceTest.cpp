/*
 * Checks how StackTrace turns demangled C++ symbols into dotted names, first on a table of fixed
 * strings and then on a stack captured at run time. Both tests pass their lines through
 * bracketsPair, which catches a name cut off inside a parameter list or a lambda marker. For the
 * second test the probe namespace supplies the call chain: a function calls a lambda, the lambda
 * raises an event, and the subscribed listener stores the current stack.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/StackTrace.h"

using platform::StackTrace;

namespace {
// (), [] and {} close in order; template brackets are left out, since "operator<" has one alone.
bool bracketsPair(const std::string& line) {
  // Used as a stack of openers still waiting for their partner. For "{lambda#1}.operator()" it
  // grows and shrinks twice and ends empty; for "f(a]" the "]" finds "(" on top and the line
  // fails.
  std::string open;
  for (char ch : line) {
    if (ch == '(' || ch == '[' || ch == '{') open.push_back(ch);
    if (ch == ')' || ch == ']' || ch == '}') {
      const char opener = ch == ')' ? '(' : ch == ']' ? '[' : '{';
      if (open.empty() || open.back() != opener) return false;
      open.pop_back();
    }
  }
  // An opener left over, as in "f(int", also means a broken name.
  return open.empty();
}

// The full spelling of std::string in a demangled symbol, including the inline namespace __cxx11
// and the space in "> >". It puts commas, spaces and nested brackets inside parameter lists, where
// a simple search for a separator would go wrong.
const std::string kString = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
}  // namespace

TEST(StackText, EachDemangledFormReadsAsNamespaceClassMethod) {
  struct Case {
    // Names the case in failure messages.
    std::string form;
    std::string demangled;
    std::string line;
  };
  // Return types, parameter lists, const and clone or abi tags go, "::" becomes ".", and template
  // arguments stay. So "void ns::Runner::run<int>(int)" loses "void " and "(int)" and reads
  // "ns.Runner.run<int>". Lambdas keep their number, which tells two in one function apart, and
  // operator() keeps its parentheses because they are part of the name.
  const std::vector<Case> cases = {
      {"plain method", "ns::Navigator::HandleFadeDone()", "ns.Navigator.HandleFadeDone"},
      {"const method with parameters", "ns::VYRLogger::Log(" + kString + " const&) const", "ns.VYRLogger.Log"},
      {"lambda with parameters in a function", "ns::run()::{lambda(int, float)#1}::operator()(int, float) const",
       "ns.run.{lambda#1}.operator()"},
      {"lambda inside a function with parameters",
       "ns::Init::Complete(int, " + kString + " const&)::{lambda(int)#2}::operator()(int) const",
       "ns.Init.Complete.{lambda#2}.operator()"},
      {"lambda inside a const method",
       "ns::A::m(int, float) const::{lambda(int, double)#1}::operator()(int, double) const",
       "ns.A.m.{lambda#1}.operator()"},
      {"nested lambdas", "ns::A::m() const::{lambda()#1}::operator()() const::{lambda(bool)#1}::operator()(bool) const",
       "ns.A.m.{lambda#1}.operator().{lambda#1}.operator()"},
      {"member-subscription lambda of Event::subscribe",
       "platform::Event<int>::subscribe<ns::Config, void (ns::Config::*)(int)>(ns::Config*, void "
       "(ns::Config::*)(int))::{lambda(int)#1}::operator()(int) const",
       "platform.Event<int>.subscribe<ns.Config, void (ns.Config.*)(int)>.{lambda#1}.operator()"},
      {"operator bool", "ns::Ref<ns::A>::operator bool() const", "ns.Ref<ns.A>.operator bool"},
      {"operator<", "ns::operator<(ns::A const&, ns::A const&)", "ns.operator<"},
      {"operator< of a template", "bool ns::operator< <int>(ns::A const&, int)", "ns.operator< <int>"},
      {"operator()", "ns::A::operator()(int) const", "ns.A.operator()"},
      {"operator->", "ns::Ref<ns::A>::operator->() const", "ns.Ref<ns.A>.operator->"},
      {"conversion to a class type", "ns::A::operator " + kString + "() const",
       "ns.A.operator std.basic_string<char, std.char_traits<char>, std.allocator<char> >"},
      {"template function with a return type", "void ns::Runner::run<int>(int)", "ns.Runner.run<int>"},
      {"template function returning a pointer", "int const* ns::ptr<int>(int*)", "ns.ptr<int>"},
      {"template function returning a template", "std::vector<int, std::allocator<int> > ns::make<int>(int)",
       "ns.make<int>"},
      {"template taking a function type", "ns::f<int>(std::function<void (int)>)", "ns.f<int>"},
      {"decltype return type",
       "decltype (::new ((void*)(0)) int((declval<int const&>)())) std::construct_at<int>(int*)",
       "std.construct_at<int>"},
      {"anonymous namespace", "ns::(anonymous namespace)::Hidden::run(" + kString + " const&)", "ns.Hidden.run"},
      {"clone suffix", "ns::Foo::bar(int) [clone .cold]", "ns.Foo.bar"},
      {"abi tag", "ns::Foo::name[abi:cxx11]() const", "ns.Foo.name"},
  };
  for (const auto& c : cases) {
    const std::string line = StackTrace::formatFrame(c.demangled);
    EXPECT_EQ(line, c.line) << c.form;
    // When the comparison above holds, this also checks the expected text in the table.
    EXPECT_TRUE(bracketsPair(line)) << c.form << ": " << line;
  }
}

namespace stacktrace_probe {
struct Listener {
  std::string seen;
  // noipa bars GCC from inlining or cloning the function, so it keeps a frame of its own under its
  // plain name.
  void __attribute__((noipa)) onRaised(int) { seen = StackTrace::current(); }
};

// Inline, so the lambdas' symbols are exported and the stack can name them.
inline std::string __attribute__((noipa)) throughLambdas(int depth) {
  // The parameters give the lambda's symbol an argument list, which the formatter has to drop
  // without harming the name.
  auto inner = [](int d, float) __attribute__((noipa)) {
    platform::Event<int> raised;
    Listener listener;
    // Subscribing an object with a member function goes through a lambda inside Event::subscribe,
    // which puts a heavily templated name on the stack.
    raised.subscribe(&listener, &Listener::onRaised);
    // The listener runs within this call, so seen is filled before it is returned.
    raised.raise(d);
    return listener.seen;
  };
  return inner(depth, 1.5f);
}
}  // namespace stacktrace_probe

TEST(StackText, ARealStackThroughLambdasAndAMemberSubscriptionHasOnlyWholeNames) {
  const std::string text = stacktrace_probe::throughLambdas(3);
  // The newline in the expected text pins the end of the line, so nothing may follow the method
  // name.
  EXPECT_THAT(text, ::testing::HasSubstr("at stacktrace_probe.Listener.onRaised\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("at stacktrace_probe.throughLambdas.{lambda#1}.operator()\n"));
  size_t lines = 0;
  // Visits each line that ends in a newline. With "at a\nat b\n" the first end is 4, the next line
  // starts at 5, and two lines are counted.
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
    const std::string line = text.substr(at, end - at);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(line.rfind("at ", 0), 0u) << line;
    EXPECT_TRUE(bracketsPair(line)) << line;
  }
  EXPECT_GT(lines, 3u);
}
