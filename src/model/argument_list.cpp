#include "model/argument_list.h"

#include "model/text_operations.h"

namespace selvarune {

std::string_view ArgumentScan::Next() noexcept {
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

// The run of characters before the one that ends the argument; that one is dropped.
std::string_view ArgumentScan::Collect(bool commasEnd) noexcept {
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
void ArgumentScan::SkipToSeparator() noexcept {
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

void ArgumentList::NoteRest() noexcept {
  if (!restKnown_ && (scan_.ClosedList() || scan_.Empty())) {
    rest_ = scan_.Rest();
    restKnown_ = true;
  }
}

std::string_view ArgumentList::Next() noexcept {
  if (exhausted_) return last_;
  last_ = scan_.Next();
  NoteRest();
  exhausted_ = scan_.Empty();
  return last_;
}

std::string_view ArgumentList::Rest() noexcept {
  while (!restKnown_) {
    scan_.Next();
    NoteRest();
  }
  return rest_;
}

}  // namespace selvarune
