/*
 * Expands text that has formulas in braces, and turns lists of values into sets of variables. What
 * stands between two braces goes to `evaluate`, which gives back a variable's own text or else
 * lets a `Formula` work out a number. `combinations` starts from one set of variables and widens
 * it list by list, and it runs `substitute` over the items of a list before it splits them, so a
 * list can use the same formulas. Text that cannot be read ends in an exception.
 */
#include "art/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Runs through evenly spaced `keys` as `t` goes from 0 to 1.
double interpolate(double t, std::span<const double> keys) {
  // The whole part of the position picks a pair of keys and the fraction blends them: 0.75 over
  // the keys 0, 10, 40 gives 1.5, halfway from 10 to 40, which is 25.
  const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(keys.size() - 1);
  // At t = 1 the position is that of the last key, which has no next one, so the pair is held back
  // to the final two. This needs two keys at least, which `call` checks.
  const std::size_t from = std::min(static_cast<std::size_t>(position), keys.size() - 2);
  return std::lerp(keys[from], keys[from + 1], position - static_cast<double>(from));
}

// There is at least one value, as `arguments` reads one before it looks for the closing bracket,
// so min and max have something to compare. Angles are in degrees. A known name with a wrong
// number of values ends at the throw too.
double call(std::string_view name, std::span<const double> values) {
  if (name == "sin" && values.size() == 1) return std::sin(values[0] * kDegree);
  if (name == "cos" && values.size() == 1) return std::cos(values[0] * kDegree);
  if (name == "abs" && values.size() == 1) return std::abs(values[0]);
  if (name == "floor" && values.size() == 1) return std::floor(values[0]);
  if (name == "min") return std::ranges::min(values);
  if (name == "max") return std::ranges::max(values);
  if (name == "keys" && values.size() > 2) return interpolate(values[0], values.subspan(1));
  throw std::runtime_error(fmt::format("no function {} of {} values", name, values.size()));
}

// A recursive descent parser that calculates as it reads. Each method takes its part off the front
// of `rest_`, and `sum` calls `product`, which calls `factor`, so 1+2*3 is 7. It keeps only a view
// of the text and a reference to the variables, so both must outlive it, and `value` works once.
class Formula {
 public:
  Formula(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  double value() {
    const double result = sum();
    // Spaces at the end are gone by now, because `take` skips them even when it finds nothing.
    // What remains fits no rule, like the 2 in "1 2".
    if (!rest_.empty()) fail();
    return result;
  }

 private:
  double sum() {
    double result = product();
    while (const char sign = take("+-")) result += sign == '+' ? product() : -product();
    return result;
  }

  double product() {
    double result = factor();
    while (const char sign = take("*/%")) {
      const double other = factor();
      // Works from left to right, so 8/4*2 is 4. The remainder has the sign of the left side: -7 %
      // 3 is -1.
      result = sign == '*' ? result * other : sign == '/' ? result / other : std::fmod(result, other);
    }
    return result;
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("(")) return arguments().front();
    // Only letters make a name, so a variable called x2 can be used alone in braces but not within
    // a formula.
    const std::string_view name(rest_.begin(),
                                std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalpha(c); }));
    if (name.empty()) return number();
    rest_.remove_prefix(name.size());
    if (take("(")) return call(name, arguments());
    const auto found = variables_.find(name);
    if (found == variables_.end()) throw std::runtime_error(fmt::format("no variable {}", name));
    // The variable's text is a formula of its own, so with n as "1+2", n*2 is 6 and not 5. It gets
    // no variables, which also keeps a variable from leading back to itself.
    return Formula(found->second, {}).value();
  }

  double number() {
    double result = 0;
    const auto read = std::from_chars(rest_.data(), rest_.data() + rest_.size(), result);
    if (read.ec != std::errc()) fail();
    rest_.remove_prefix(read.ptr - rest_.data());
    return result;
  }

  std::vector<double> arguments() {
    std::vector values{sum()};
    while (take(",")) values.push_back(sum());
    if (!take(")")) fail();
    return values;
  }

  // The next character if it is one of `wanted`, or 0.
  char take(std::string_view wanted) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (rest_.empty() || wanted.find(rest_.front()) == std::string_view::npos) return 0;
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("a formula breaks off at \"{}\"", rest_)); }

  std::string_view rest_;
  const Variables& variables_;
};

std::string evaluate(std::string_view text, const Variables& variables) {
  // A bare name gives its text untouched, so a variable may hold a word or nothing at all. Only
  // other text has to be a number.
  if (const auto found = variables.find(text); found != variables.end()) return found->second;
  // Rounding keeps exponents out, and adding zero turns -0 into 0.
  return fmt::format("{}", std::round(Formula(text, variables).value() * 1000) / 1000 + 0.0);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  // Separators in a row count as one, so no part is ever empty.
  for (std::size_t end = 0, start = 0; (start = text.find_first_not_of(separators, end)) != std::string_view::npos;) {
    end = text.find_first_of(separators, start);
    parts.emplace_back(text.substr(start, end - start));
  }
  return parts;
}

std::vector<std::string> itemsOf(std::string_view list) {
  const std::size_t dots = list.find("..");
  if (dots == std::string_view::npos) return split(list, " ");
  std::vector<std::string> items;
  const int last = std::stoi(std::string(list.substr(dots + 2)));
  // std::stoi stops at the first dot, so "0..7" starts at 0 and gives eight items. A range that
  // runs backwards gives none.
  for (int i = std::stoi(std::string(list)); i <= last; ++i) items.push_back(std::to_string(i));
  return items;
}

// A value may be empty, as the first of ",0" is.
Variables with(Variables variables, std::string_view names, const std::string& item) {
  const auto keys = split(names, ", ");
  if (std::ssize(keys) != std::ranges::count(item, ',') + 1) {
    throw std::runtime_error(fmt::format("{} does not fit {}", item, names));
  }
  std::istringstream values(item + ',');
  for (const std::string& key : keys) std::getline(values, variables[key], ',');
  return variables;
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
    // The text put in is not searched again, so braces within a variable's value stay as they are.
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error(fmt::format("no closing brace in \"{}\"", text));
    result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), variables));
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::vector<Variables> combinations(std::string_view lists, const Variables& outer) {
  std::vector all{outer};
  for (const std::string& list : split(lists, ";")) {
    const std::size_t colon = list.find(':');
    if (colon == std::string::npos) throw std::runtime_error(fmt::format("no colon in \"{}\"", list));
    std::vector<Variables> wider;
    for (const Variables& variables : all) {
      // A list sees the variables of those before it: "n: 1 2; i: 1..{n}" gives three
      // combinations, with n and i as 1 1, 2 1 and 2 2.
      for (const std::string& item : itemsOf(substitute(list.substr(colon + 1), variables))) {
        wider.push_back(with(variables, list.substr(0, colon), item));
      }
    }
    all = std::move(wider);
  }
  return all;
}

}  // namespace art
