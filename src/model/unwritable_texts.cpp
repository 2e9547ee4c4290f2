/*
 * Finds the texts that would not survive being written to a script and read back, and words one
 * message for each. Arguments are judged by ArgumentForm, which gives none when no quoting works;
 * variable tests are judged by their parentheses instead. UnwritableArboTexts gathers the settings
 * first, then walks every titled list and checks its entries one by one.
 */
#include "model/unwritable_texts.h"

#include "model/entry_kinds.h"
#include "model/list_titles.h"
#include "model/text_operations.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// A code no kind has may hold any text.
bool UsesText(ActionKind kind) {
  const ActionLayout* layout = LayoutOf(kind);
  return layout == nullptr || layout->Uses(EntryField::Text);
}

std::string BothQuotes(std::string_view what, std::string_view text) {
  return WithArguments(SELVARUNE_TEXT("Model",
                                      "%1 impossible à enregistrer : %2\nIl contient ' et \" avec une "
                                      "virgule, une parenthèse ou un espace au bord ; retirez l'un des "
                                      "deux guillemets."),
                       {what, text});
}

}  // namespace

// Counts open parentheses and fails as soon as one closes too many: ")(" is refused at its first
// character although its totals match, and "((a)" is refused at the end with depth 1. Quotes get
// no special treatment, so a parenthesis between quotes counts too.
bool TestReadsBack(std::string_view test) noexcept {
  int depth = 0;
  for (const char c : test) {
    if (c == '(') {
      // Only a ")" reaches the decrement below, since && skips it for other characters.
      ++depth;
    } else if (c == ')' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

std::optional<std::string> UnwritableTest(std::string_view test) {
  if (TestReadsBack(test)) return std::nullopt;
  return WithArguments(
      SELVARUNE_TEXT("Model", "Test impossible à enregistrer : %1\nSes parenthèses ne vont pas par paires."), {test});
}

std::vector<std::string> UnwritableTexts(const ActionEntry& entry) {
  std::vector<std::string> problems;
  // Only whether a written form exists matters here; the form itself is dropped.
  const auto check = [&problems](std::string_view text) {
    if (ArgumentForm(text)) return;
    problems.push_back(BothQuotes(SELVARUNE_TEXT("Model", "Texte"), text));
  };
  if (entry.condition) {
    if (auto problem = UnwritableTest(entry.condition->variableCondition.View()))
      problems.push_back(std::move(*problem));
  }
  // The fields checked depend on the entry's kind, so a text left in a field its kind does not use
  // raises no problem.
  if (IsJump(entry.kind)) check(entry.sceneName);
  if (UsesText(entry.kind)) check(entry.text);
  if (entry.kind == ActionKind::Text && entry.font) check(entry.font->faceName);
  return problems;
}

std::optional<std::string> UnwritableSetting(std::string_view what, std::string_view text) {
  if (ArgumentForm(text)) return std::nullopt;
  return BothQuotes(what, text);
}

std::vector<std::string> UnwritableSettings(const Arbo& arbo) {
  std::vector<std::string> problems;
  const auto add = [&problems](std::optional<std::string> problem) {
    if (problem) problems.push_back(std::move(*problem));
  };
  add(UnwritableSetting(SELVARUNE_TEXT("Model", "Titre"), arbo.title.View()));
  if (arbo.startScene != nullptr)
    add(UnwritableSetting(SELVARUNE_TEXT("Model", "Scène de départ"), arbo.startScene->name.View()));
  for (const auto& variable : arbo.variables) {
    // Name and value are checked joined, as one argument: a ' in the name and a " in the value
    // together can make it unwritable, though each alone could be quoted.
    add(UnwritableSetting(SELVARUNE_TEXT("Model", "Variable"),
                          variable->name.Str() + "=" + variable->initialValue.Str()));
  }
  return problems;
}

std::vector<std::string> UnwritableArboTexts(const Arbo& arbo) {
  std::vector<std::string> problems = UnwritableSettings(arbo);
  ForEachTitledList(arbo, [&problems](const ActionList& list, const std::string& title, const Scene*) {
    for (const auto& entry : list) {
      // An entry can give several problems; each gets the list's title on a line of its own before
      // it.
      for (const std::string& problem : UnwritableTexts(*entry)) {
        std::string text = title;
        text.append("\n").append(problem);
        problems.push_back(std::move(text));
      }
    }
  });
  return problems;
}

}  // namespace selvarune
