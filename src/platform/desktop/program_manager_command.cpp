#include "platform/desktop/program_manager_command.h"

namespace selvarune {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The arguments of the list between the parentheses; none when a quote is left
// open. With `doubledQuotes`, a quoted argument holds a quote as two and ends
// at the first single one; otherwise it ends at the first quote followed by a
// comma or the end, as commands written by hand expect.
std::optional<std::vector<std::string>> SplitArguments(std::string_view list, bool doubledQuotes) {
  std::vector<std::string> arguments;
  if (Trim(list).empty()) return arguments;
  std::size_t i = 0;
  while (true) {
    while (i < list.size() && IsBlank(list[i])) ++i;
    if (i < list.size() && list[i] == '"') {
      std::string argument;
      std::optional<std::size_t> next;  // where the next argument starts, or the end
      for (std::size_t close = i + 1; close < list.size(); ++close) {
        if (list[close] != '"') {
          argument += list[close];
          continue;
        }
        if (doubledQuotes && close + 1 < list.size() && list[close + 1] == '"') {
          argument += '"';
          ++close;
          continue;
        }
        std::size_t after = close + 1;
        while (after < list.size() && IsBlank(list[after])) ++after;
        if (after == list.size() || list[after] == ',') {
          next = after;
          break;
        }
        if (doubledQuotes) return std::nullopt;
        argument += '"';
      }
      if (!next) return std::nullopt;
      arguments.push_back(std::move(argument));
      if (*next == list.size()) return arguments;
      i = *next + 1;
    } else {
      const std::size_t comma = list.find(',', i);
      const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
      arguments.emplace_back(Trim(list.substr(i, end - i)));
      if (comma == std::string_view::npos) return arguments;
      i = comma + 1;
    }
  }
}

}  // namespace

std::optional<ProgramManagerCommand> ParseProgramManagerCommand(std::string_view text) {
  text = Trim(text);
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  text = Trim(text.substr(1, text.size() - 2));
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || text.empty() || text.back() != ')') return std::nullopt;
  const std::string_view name = Trim(text.substr(0, open));
  if (name.empty()) return std::nullopt;
  for (const char c : name)
    if (!IsLetter(c)) return std::nullopt;
  const std::string_view list = text.substr(open + 1, text.size() - open - 2);
  auto arguments = SplitArguments(list, true);
  if (!arguments) arguments = SplitArguments(list, false);
  if (!arguments) return std::nullopt;
  return ProgramManagerCommand{std::string(name), std::move(*arguments)};
}

}  // namespace selvarune
