#include "model/unwritable_texts.h"

#include "model/text_operations.h"

namespace selvarune {
namespace {

bool UsesText(ActionKind kind) {
  switch (kind) {
    case ActionKind::Nop:
    case ActionKind::End:
    case ActionKind::Return:
    case ActionKind::Curseur:
    case ActionKind::CD:
    case ActionKind::Print:
      return false;
    default:
      return true;
  }
}

}  // namespace

bool TestReadsBack(std::string_view test) noexcept {
  int depth = 0;
  for (const char c : test) {
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

std::vector<std::string> UnwritableTexts(const ActionEntry& entry) {
  std::vector<std::string> problems;
  const auto check = [&problems](std::string_view text) {
    if (ArgumentForm(text)) return;
    problems.push_back("Texte impossible \xE0 enregistrer : " + std::string(text) +
                       "\nIl contient ' et \" avec une virgule, une parenth\xE8se ou un espace au bord ; "
                       "retirez l'un des deux guillemets.");
  };
  if (entry.condition && !TestReadsBack(entry.condition->variableCondition)) {
    problems.push_back("Test impossible \xE0 enregistrer : " + entry.condition->variableCondition.Str() +
                       "\nSes parenth\xE8ses ne vont pas par paires.");
  }
  if (entry.kind == ActionKind::Goto || entry.kind == ActionKind::Call) check(entry.sceneName);
  if (UsesText(entry.kind)) check(entry.text);
  if (entry.kind == ActionKind::Text && entry.font) check(entry.font->faceName);
  return problems;
}

}  // namespace selvarune
