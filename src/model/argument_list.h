#pragma once
// The arguments of a text's first parenthesised list, read one at a time: an
// action's fields are filled as its arguments come, with no array of them.

#include <string_view>

namespace selvarune {

// Reads the arguments of a list one after another. One depth for the whole
// reading: a list closed early stays closed, and reading past it continues into
// the text that follows. An argument that begins with a quote (' or ") that
// closes later is exactly the text between the two quotes, and whatever stands
// between the closing quote and the next separator is skipped.
class ArgumentScan {
 public:
  explicit ArgumentScan(std::string_view text) noexcept : ArgumentScan(text, text.find('(')) {}
  // `open`: where the first "(" of the text is, npos for none (the reading
  // then starts at the text's beginning).
  ArgumentScan(std::string_view text, std::size_t open) noexcept : text_(text) {
    if (open != std::string_view::npos) text_.remove_prefix(open + 1);
  }

  std::string_view Rest() const noexcept { return text_; }
  bool Empty() const noexcept { return text_.empty(); }
  // Whether the last argument read was ended by the parenthesis that closes the list.
  bool ClosedList() const noexcept { return closedList_; }
  std::string_view Next() noexcept;

 private:
  std::string_view Collect(bool commasEnd) noexcept;
  void SkipToSeparator() noexcept;

  std::string_view text_;
  int depth_ = 0;
  bool closedList_ = false;
};

// The arguments in order, then what follows the list. Once the text runs out,
// every further argument is the last one present.
class ArgumentList {
 public:
  explicit ArgumentList(std::string_view text) noexcept : ArgumentList(text, text.find('(')) {}
  ArgumentList(std::string_view text, std::size_t open) noexcept
      : scan_(text, open), restKnown_(open == std::string_view::npos) {}

  std::string_view Next() noexcept;
  // What follows the ")" that closes the list, reading on through the
  // arguments not asked for; empty when the list never closes or the text has
  // no "(".
  std::string_view Rest() noexcept;

 private:
  void NoteRest() noexcept;

  ArgumentScan scan_;
  std::string_view last_;
  std::string_view rest_;
  bool restKnown_;
  bool exhausted_ = false;
};

}  // namespace selvarune
