#include "model/text_operations.h"

#include <string>

namespace selvarune {

ShortString TrimSpaces(std::string_view text) { return ShortString(TrimSpacesView(text)); }

ShortString RemoveSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return ShortString(out);
}

ShortString UpperCaseAscii(std::string_view text) { return ShortString(UpperAscii(text)); }

ShortString LeadingWord(std::string_view text) { return UpperCaseAscii(LeadingWordView(text)); }

bool IsKeywordIgnoringSpaces(std::string_view text, std::string_view keyword) noexcept {
  std::size_t matched = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    if (matched == keyword.size() || UpperAscii(c) != UpperAscii(keyword[matched])) return false;
    ++matched;
  }
  return matched == keyword.size();
}

namespace {

// Reads the arguments of a list one after another. One depth for the whole
// reading: a list closed early stays closed, and reading past it continues into
// the text that follows.
class ArgumentScan {
 public:
  explicit ArgumentScan(std::string_view text) noexcept : ArgumentScan(text, text.find('(')) {}
  // `open`: where the first "(" of the text is, npos for none.
  ArgumentScan(std::string_view text, std::size_t open) noexcept : text_(text) {
    if (open != std::string_view::npos) text_.remove_prefix(open + 1);
  }

  std::string_view Rest() const noexcept { return text_; }
  bool Empty() const noexcept { return text_.empty(); }
  // Whether the last argument read was ended by the parenthesis that closes the list.
  bool ClosedList() const noexcept { return closedList_; }

  std::string_view Next() noexcept {
    closedList_ = false;
    while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t')) text_.remove_prefix(1);
    if (!text_.empty() && (text_.front() == '\'' || text_.front() == '"')) {
      const char quote = text_.front();
      const auto close = text_.find(quote, 1);
      // A quoted argument is exactly what stands between its quotes: commas,
      // parentheses and spaces included.
      if (close != std::string_view::npos) {
        const std::string_view argument = text_.substr(1, close - 1);
        text_.remove_prefix(close + 1);
        SkipToSeparator();
        return argument;
      }
      // A quote that never closes reads on as an unquoted argument whose commas
      // belong to it.
      text_.remove_prefix(1);
      return TrimSpacesView(Collect(/*commasEnd=*/false));
    }
    return TrimSpacesView(Collect(/*commasEnd=*/true));
  }

 private:
  // The run of characters before the one that ends the argument; that one is dropped.
  std::string_view Collect(bool commasEnd) noexcept {
    std::size_t length = 0;
    bool ended = false;
    while (length < text_.size()) {
      const char c = text_[length];
      if (c == ',' && depth_ == 0 && commasEnd) {
        ended = true;
      } else if (c == ')') {
        ended = closedList_ = --depth_ < 0;
      } else if (c == '(') {
        ++depth_;
      }
      if (ended) break;
      ++length;
    }
    const std::string_view argument = text_.substr(0, length);
    text_.remove_prefix(ended ? length + 1 : length);
    return argument;
  }

  // Whatever stands between a closing quote and the next separator is skipped,
  // so a quoted argument never shifts the ones after it.
  void SkipToSeparator() noexcept {
    while (!text_.empty()) {
      const char c = text_.front();
      text_.remove_prefix(1);
      if (c == ',' && depth_ == 0) return;
      if (c == ')') {
        if (--depth_ < 0) {
          closedList_ = true;
          return;
        }
      } else if (c == '(') {
        ++depth_;
      }
    }
  }

  std::string_view text_;
  int depth_ = 0;
  bool closedList_ = false;
};

// Reads up to `count` arguments, storing each in `out` when given; gives the
// last one read.
std::string_view ReadArguments(std::string_view text, std::size_t count, std::string_view* out) noexcept {
  ArgumentScan scan(text);
  std::string_view argument;
  std::size_t index = 0;
  for (;;) {
    argument = scan.Next();
    if (out != nullptr) out[index] = argument;
    ++index;
    if (index >= count || scan.Empty()) break;
  }
  // Arguments past the end of the text read as the last one present.
  if (out != nullptr) {
    for (; index < count; ++index) out[index] = argument;
  }
  return argument;
}

}  // namespace

void ArgumentViews(std::string_view text, std::span<std::string_view> arguments) noexcept {
  if (!arguments.empty()) ReadArguments(text, arguments.size(), arguments.data());
}

std::string_view ArgumentViewAt(std::string_view text, int k) noexcept {
  return ReadArguments(text, k < 1 ? 1 : static_cast<std::size_t>(k), nullptr);
}

ShortString ArgumentAt(std::string_view text, int k) { return ShortString(ArgumentViewAt(text, k)); }

std::string_view AfterArgumentList(std::string_view text) noexcept {
  if (text.find('(') == std::string_view::npos) return {};
  ArgumentScan scan(text);
  while (!scan.Empty()) {
    scan.Next();
    if (scan.ClosedList()) return scan.Rest();
  }
  return {};
}

std::string_view ArgumentViewsAndRest(std::string_view text, std::span<std::string_view> arguments) noexcept {
  if (arguments.empty()) return AfterArgumentList(text);
  // The same readings as ArgumentViews and AfterArgumentList, which both go
  // through the same arguments from the first "(": one pass serves both.
  // An action's list mostly opens right after its keyword.
  const std::size_t open = !text.empty() && text.front() == '(' ? 0 : text.find('(');
  ArgumentScan scan(text, open);
  std::size_t index = 0;
  std::string_view last;
  std::string_view rest;
  bool restKnown = open == std::string_view::npos;
  while (index < arguments.size() || !restKnown) {
    const std::string_view argument = scan.Next();
    if (!restKnown && (scan.ClosedList() || scan.Empty())) {
      rest = scan.Rest();
      restKnown = true;
    }
    if (index < arguments.size()) {
      arguments[index++] = last = argument;
      if (scan.Empty()) break;
    }
  }
  for (; index < arguments.size(); ++index) arguments[index] = last;
  return rest;
}

bool ReadsBackAsArgument(std::string_view text) noexcept {
  if (text.empty()) return true;
  const char first = text.front();
  if (first == ' ' || first == '\t' || first == '\'' || first == '"' || text.back() == ' ') return false;
  int depth = 0;
  for (const char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) return false;
    } else if (c == ',' && depth == 0) {
      return false;
    }
  }
  return depth == 0;
}

std::optional<std::string> ArgumentForm(std::string_view text) {
  if (ReadsBackAsArgument(text)) return std::string(text);
  for (const char quote : {'"', '\''}) {
    if (text.find(quote) == std::string_view::npos) return quote + std::string(text) + quote;
  }
  return std::nullopt;
}

std::string WrittenArgument(std::string_view text) { return ArgumentForm(text).value_or(std::string(text)); }

namespace {

int HexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "$" and hexadecimal digits: at most 32 significant bits, two's complement.
std::optional<std::int32_t> ReadHexadecimal(std::string_view digits, bool negative) noexcept {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) noexcept {
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 2147483648ull) return std::nullopt;
  }
  if (!negative && value > 2147483647ull) return std::nullopt;
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '$') return ReadHexadecimal(text.substr(i + 1), negative);
  return ReadDecimal(text.substr(i), negative);
}

}  // namespace selvarune
