#include "expr/formulas_in_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "expr/evaluator.h"
#include "expr/variable_index.h"
#include "model/arbo.h"

namespace selvarune {
namespace {

// A text of at most 255 bytes built in place, so that a pass costs no
// allocation per character.
class TextBuffer {
 public:
  explicit TextBuffer(std::string_view text) { Append(text); }
  std::string_view View() const noexcept { return {bytes_.data(), length_}; }
  void Clear() noexcept { length_ = 0; }
  void Append(std::string_view text) noexcept {
    const std::size_t n = std::min(text.size(), ShortString::kMaxLength - length_);
    if (n > 0) std::memcpy(bytes_.data() + length_, text.data(), n);
    length_ += n;
  }

 private:
  std::array<char, ShortString::kMaxLength> bytes_{};
  std::size_t length_ = 0;
};

// A value that brings back its own bracketed formula would start over without
// end: no text needs more passes than the longest text has bytes.
constexpr int kMaxPasses = static_cast<int>(ShortString::kMaxLength);
constexpr std::size_t kIndexedVariables = 16;

}  // namespace

ShortString SubstituteFormulas(std::string_view text, const FormulaContext& context) {
  TextBuffer current(text);
  TextBuffer next("");
  std::optional<VariableIndex> index;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const std::string_view s = current.View();
    const auto close = s.find(']');
    if (close == std::string_view::npos || close == 0) break;
    const auto open = s.rfind('[', close - 1);
    if (open == std::string_view::npos) break;
    // From the second formula on, a long list of variables is indexed once.
    if (pass == 1 && context.arbo.variables.size() > kIndexedVariables) index.emplace(context.arbo);
    const std::string_view formula = s.substr(open + 1, close - open - 1);
    const ShortString value = index ? Evaluate(formula, context, *index) : Evaluate(formula, context);
    next.Clear();
    next.Append(s.substr(0, open));
    next.Append(value);
    next.Append(s.substr(close + 1));
    std::swap(current, next);
  }
  return ShortString(current.View());
}

}  // namespace selvarune
