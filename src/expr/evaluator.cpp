#include "expr/evaluator.h"

#include <array>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "expr/built_in_variables.h"
#include "expr/division_by_zero.h"
#include "expr/variable_index.h"
#include "model/arbo.h"
#include "model/text_operations.h"
#include "platform/ascii_case.h"

namespace selvarune {
namespace {

// A formula is split at the first operator character found in the order
// "+", "-", "%", "/", "*", and each side again. The split is done once into a
// small tree, every name of the formula is then looked up in one walk over the
// variables (an arbo may hold hundreds), and the tree is computed right side
// first. Nothing here allocates per character.

constexpr std::size_t kMaxLength = ShortString::kMaxLength;
// Every operator character adds one operation and one operand.
constexpr std::size_t kMaxNodes = 2 * kMaxLength + 1;
constexpr std::size_t kMaxNames = kMaxLength / 2 + 1;  // names are separated by operators
constexpr std::uint16_t kNoName = 0xFFFF;
constexpr std::size_t kNameSlots = 512;  // a power of two, more than twice kMaxNames
constexpr std::size_t kLinearNames = 8;  // up to this many names, compared one by one

// 1 for "+", 2 for "-", 3 for "%", 4 for "/", 5 for "*", 0 for every other byte.
constexpr std::array<std::uint8_t, 256> kOperatorRank = [] {
  std::array<std::uint8_t, 256> rank{};
  rank['+'] = 1;
  rank['-'] = 2;
  rank['%'] = 3;
  rank['/'] = 4;
  rank['*'] = 5;
  return rank;
}();

struct Node {
  char op;             // 0 for an operand
  std::uint16_t left;  // operations: the two sides
  std::uint16_t right;
  std::uint8_t start;  // operands: the trimmed text in the formula
  std::uint8_t length;
  std::uint16_t name;  // operands: index of its upper-cased name, kNoName when empty
};

// The value of a part of the formula. Results of arithmetic keep only their
// number (their text is its decimal form); other values keep their text and,
// when it reads as one, its number.
struct Value {
  std::string_view text;
  std::optional<std::int32_t> number;
  bool computed = false;
};

std::int32_t Wrap(std::int64_t value) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::int32_t Arithmetic(char op, std::int32_t left, std::int32_t right) {
  const std::int64_t l = left;
  const std::int64_t r = right;
  switch (op) {
    case '+': return Wrap(l + r);
    case '-': return Wrap(l - r);
    case '*': return Wrap(l * r);
    case '/':
      if (r == 0) throw DivisionByZero();
      return Wrap(l / r);  // exact in 64 bits, so -2147483648/-1 wraps
    default:               // '%'
      if (r == 0) throw DivisionByZero();
      return Wrap(l % r);
  }
}

// Names of the same length often differ only in their last byte (V1, V2...):
// that byte is compared first.
bool SameName(std::string_view a, std::string_view b) noexcept {
  return a.size() == b.size() &&
         (a.empty() || (a.back() == b.back() && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

std::uint32_t HashName(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The decimal text of a number, in a buffer of its own.
struct Decimal {
  explicit Decimal(std::int32_t value) noexcept {
    length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  }
  std::string_view View() const noexcept { return {digits, length}; }
  char digits[12];
  std::size_t length;
};

class Computation {
 public:
  Computation(std::string_view formula, const FormulaContext& context, const VariableIndex* index)
      : formula_(formula), context_(context), index_(index) {}

  ShortString Run() {
    FindOperators();
    const std::uint16_t root = Split(0, formula_.size());
    FindVariables();
    const Value value = Compute(root, 0);
    if (value.computed) return ShortString(Decimal(*value.number).View());
    return ShortString(value.text);
  }

 private:
  // next_[i][r]: the first position at or after i of the operator of rank r + 1,
  // or the formula's length when there is none; one backward walk.
  void FindOperators() noexcept {
    std::array<std::uint8_t, 5> next;  // kept in registers: no store is read back
    next.fill(static_cast<std::uint8_t>(formula_.size()));
    next_[formula_.size()] = next;
    for (std::size_t i = formula_.size(); i-- > 0;) {
      const std::uint8_t rank = kOperatorRank[static_cast<unsigned char>(formula_[i])];
      if (rank != 0) next[rank - 1] = static_cast<std::uint8_t>(i);
      next_[i] = next;
    }
  }

  // The tree of formula_[begin, end).
  std::uint16_t Split(std::size_t begin, std::size_t end) {
    while (begin < end && formula_[begin] == ' ') ++begin;
    while (end > begin && formula_[end - 1] == ' ') --end;
    // The first operator of the fixed order that occurs, at its first occurrence.
    std::size_t at = end;
    for (const std::uint8_t position : next_[begin]) {
      if (position < end) {
        at = position;
        break;
      }
    }
    const auto index = static_cast<std::uint16_t>(nodeCount_++);
    if (at == end) {
      nodes_[index] = {
          0, 0, 0, static_cast<std::uint8_t>(begin), static_cast<std::uint8_t>(end - begin), AddName(begin, end)};
      return index;
    }
    const std::uint16_t left = Split(begin, at);
    const std::uint16_t right = Split(at + 1, end);
    nodes_[index] = {formula_[at], left, right, 0, 0, kNoName};
    return index;
  }

  // Registers the upper-cased name of a non-empty operand once.
  std::uint16_t AddName(std::size_t begin, std::size_t end) {
    if (begin == end) return kNoName;
    const std::size_t length = end - begin;
    char* name = nameBytes_.data() + nameBytesUsed_;
    for (std::size_t i = 0; i < length; ++i) name[i] = UpperAscii(formula_[begin + i]);
    const std::string_view view(name, length);
    if (const auto known = FindName(view)) return *known;
    nameBytesUsed_ += length;
    const auto id = static_cast<std::uint16_t>(nameCount_++);
    names_[id] = {static_cast<std::uint8_t>(nameBytesUsed_ - length), static_cast<std::uint8_t>(length)};
    variables_[id] = nullptr;
    lengths_.set(length);
    if (hashed_) {
      Slot(view) = static_cast<std::uint16_t>(id + 1);
    } else if (nameCount_ > kLinearNames) {
      // Many names: from now on they are found through a hash table.
      slots_.fill(0);
      for (std::size_t known = 0; known < nameCount_; ++known) {
        Slot(Name(static_cast<std::uint16_t>(known))) = static_cast<std::uint16_t>(known + 1);
      }
      hashed_ = true;
    }
    return id;
  }

  std::optional<std::uint16_t> FindName(std::string_view name) noexcept {
    if (!hashed_) {
      for (std::size_t id = 0; id < nameCount_; ++id) {
        if (SameName(Name(static_cast<std::uint16_t>(id)), name)) return static_cast<std::uint16_t>(id);
      }
      return std::nullopt;
    }
    const std::uint16_t entry = Slot(name);
    if (entry == 0) return std::nullopt;
    return static_cast<std::uint16_t>(entry - 1);
  }

  // The hash slot that holds `name`, or the free slot where it would go.
  std::uint16_t& Slot(std::string_view name) noexcept {
    std::size_t slot = HashName(name) & (kNameSlots - 1);
    while (slots_[slot] != 0 && !SameName(Name(static_cast<std::uint16_t>(slots_[slot] - 1)), name)) {
      slot = (slot + 1) & (kNameSlots - 1);
    }
    return slots_[slot];
  }

  void FindVariables() {
    if (nameCount_ == 0) return;
    if (index_ != nullptr) {
      for (std::size_t id = 0; id < nameCount_; ++id)
        variables_[id] = index_->Find(Name(static_cast<std::uint16_t>(id)));
      return;
    }
    // One walk from the end of the list: the last variable of a name is its value.
    std::size_t missing = nameCount_;
    const auto& variables = context_.arbo.variables;
    for (auto it = variables.rbegin(); missing > 0 && it != variables.rend(); ++it) {
      const std::string_view name = (*it)->name.View();
      if (!lengths_.test(name.size())) continue;
      const auto id = FindName(name);
      if (id && variables_[*id] == nullptr) {
        variables_[*id] = it->get();
        --missing;
      }
    }
  }

  Value Operand(const Node& node) {
    if (node.name == kNoName) return {};
    if (const Variable* variable = variables_[node.name]) {
      const std::string_view text = variable->currentValue.View();
      return {text, ReadInteger(text)};
    }
    if (auto builtIn = BuiltInValue(Name(node.name), context_.system, context_.display)) {
      if (builtIns_.empty()) builtIns_.reserve(kMaxNames);  // one per operand at most: never moves
      builtIns_.push_back(*std::move(builtIn));
      const std::string_view text = builtIns_.back().View();
      return {text, ReadInteger(text)};
    }
    const std::string_view text = formula_.substr(node.start, node.length);
    return {text, ReadInteger(text)};
  }

  // `depth` counts the "+" operations above, so that nested joins of texts
  // write into alternate buffers.
  Value Compute(std::uint16_t index, std::size_t depth) {
    const Node& node = nodes_[index];
    if (node.op == 0) return Operand(node);
    const Value right = Compute(node.right, node.op == '+' ? depth + 1 : depth);
    const Value left = Compute(node.left, depth);
    if (right.number && left.number) return {{}, Arithmetic(node.op, *left.number, *right.number), true};
    if (node.op != '+') return {};
    // Texts joined, cut at 255 bytes.
    auto& buffer = joined_[depth % 2];
    std::size_t length = 0;
    const auto append = [&](const Value& value) {
      std::string_view text = value.text;
      std::optional<Decimal> decimal;
      if (value.computed) text = decimal.emplace(*value.number).View();
      const std::size_t n = std::min(text.size(), kMaxLength - length);
      if (n > 0) std::memmove(buffer.data() + length, text.data(), n);
      length += n;
    };
    append(left);
    append(right);
    const std::string_view text(buffer.data(), length);
    return {text, ReadInteger(text)};
  }

  std::string_view formula_;
  const FormulaContext& context_;
  const VariableIndex* index_;
  std::array<std::array<std::uint8_t, 5>, kMaxLength + 1> next_;
  std::array<Node, kMaxNodes> nodes_;
  std::size_t nodeCount_ = 0;
  std::array<char, kMaxLength> nameBytes_;
  std::size_t nameBytesUsed_ = 0;
  struct NameSpan {
    std::uint8_t start;
    std::uint8_t length;
  };
  std::string_view Name(std::uint16_t id) const noexcept {
    return {nameBytes_.data() + names_[id].start, names_[id].length};
  }
  std::array<NameSpan, kMaxNames> names_;
  std::array<const Variable*, kMaxNames> variables_;
  std::size_t nameCount_ = 0;
  bool hashed_ = false;
  std::array<std::uint16_t, kNameSlots> slots_;
  std::bitset<kMaxLength + 1> lengths_;
  std::array<std::array<char, kMaxLength>, 2> joined_;
  std::vector<ShortString> builtIns_;  // values point into it
};

}  // namespace

bool IsNumber(std::string_view value) noexcept { return ReadInteger(value).has_value(); }

Variable* FindVariable(const Arbo& arbo, std::string_view name) noexcept {
  // From the end: the last variable of that name is the one that counts.
  const auto& variables = arbo.variables;
  for (auto it = variables.rbegin(); it != variables.rend(); ++it) {
    if ((*it)->name.View() == name) return it->get();
  }
  return nullptr;
}

ShortString Evaluate(std::string_view formula, const FormulaContext& context) {
  // A formula is a short string: what lies beyond 255 bytes was never part of it.
  return Computation(formula.substr(0, ShortString::kMaxLength), context, nullptr).Run();
}

ShortString Evaluate(std::string_view formula, const FormulaContext& context, const VariableIndex& index) {
  return Computation(formula.substr(0, ShortString::kMaxLength), context, &index).Run();
}

}  // namespace selvarune
