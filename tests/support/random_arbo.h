#pragma once
// Random arbos built through the model for round-trip tests: every kind of
// entry, condition and test, texts with commas, parentheses, quotes and bytes
// 128-255, empty scenes, empty surfaces, an empty start scene. Every text is
// one the script can carry (ArgumentForm gives it a form); `Describe` spells
// out every field so that two arbos compare as texts.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/arbo.h"
#include "model/entry_kinds.h"
#include "model/text_operations.h"

namespace selvarune::testing {

class RandomArbo {
 public:
  explicit RandomArbo(std::uint32_t seed) : random_(seed) {}

  // Installed faces the entries' fonts use (the fake catalog must hold them).
  static std::vector<std::string> Faces() { return {"Arial", "Times New Roman", "Face, bizarre (1)"}; }

  void Fill(Arbo& arbo) {
    arbo.width = static_cast<std::int16_t>(Number(-32768, 32767));
    arbo.height = static_cast<std::int16_t>(Number(-32768, 32767));
    arbo.flags = static_cast<std::uint16_t>(Number(0, 65535));
    arbo.title = UpperCaseAscii(CarriedText(20));  // the reader upper-cases the title
    const int variables = Number(0, 4);
    for (int i = 0; i < variables; ++i) {
      std::string name = NoEdgeSpaces(Text(9, "=")) + std::to_string(i);  // unique, no "="
      std::string value = NoEdgeSpaces(Text(20));
      if (!ArgumentForm(name + "=" + value)) value = "";
      if (!ArgumentForm(name + "=" + value)) name = std::to_string(i);
      arbo.AddVariable(name, value);
    }
    FillList(arbo.globalActions);
    const int scenes = Number(0, 5);
    for (int i = 0; i < scenes; ++i) {
      Scene& scene =
          arbo.AppendScene(std::make_unique<Scene>(UpperCaseAscii(CarriedText(12)) + "#" + std::to_string(i)));
      if (Number(0, 3) == 0) continue;  // an empty scene
      FillList(scene.init);
      FillList(scene.term);
      FillList(scene.glob);
      const int surfaces = Number(0, 3);
      for (int s = 0; s < surfaces; ++s) {
        Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
        surface.x1 = static_cast<std::int16_t>(Number(-32768, 32767));
        surface.y1 = static_cast<std::int16_t>(Number(-32768, 32767));
        surface.x2 = static_cast<std::int16_t>(Number(-32768, 32767));
        surface.y2 = static_cast<std::int16_t>(Number(-32768, 32767));
        if (Number(0, 2) != 0) FillList(surface.actions);  // or an empty surface
      }
    }
    if (!arbo.scenes.empty() && Number(0, 4) != 0) {
      arbo.startScene = arbo.scenes[static_cast<std::size_t>(Number(0, scenes - 1))].get();
    }
  }

  // Every field of the kind's arguments filled, as the kind table lays them out.
  std::unique_ptr<ActionEntry> Entry() {
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = static_cast<ActionKind>(Number(0, 15));
    const auto n = [this] { return static_cast<std::int16_t>(Number(-32768, 32767)); };
    for (const EntryField field : LayoutOf(entry->kind)->Arguments()) {
      switch (field) {
        case EntryField::Number1: entry->number1 = n(); break;
        case EntryField::Number2: entry->number2 = n(); break;
        case EntryField::Number3: entry->number3 = n(); break;
        case EntryField::Number4: entry->number4 = n(); break;
        case EntryField::SceneName: entry->sceneName = CarriedText(16); break;
        case EntryField::Text:
          // A jump's text is its "Reset" mark.
          if (IsJump(entry->kind)) {
            entry->text = Number(0, 1) == 0 ? std::string("Reset") : CarriedText(16);
          } else {
            entry->text = CarriedText(30);
          }
          break;
        case EntryField::FontFace: entry->font = MakeFont(); break;
        default: break;  // the rest of the font, made with its face
      }
    }
    if (Number(0, 2) != 0) entry->condition = MakeCondition();
    return entry;
  }

  std::unique_ptr<Font> MakeFont() {
    auto font = std::make_unique<Font>();
    const auto faces = Faces();
    font->faceName = faces[static_cast<std::size_t>(Number(0, static_cast<int>(faces.size()) - 1))];
    font->SetSize(static_cast<std::int16_t>(Number(1, 96)));
    font->colour = Number(INT32_MIN, INT32_MAX);
    font->style = static_cast<std::uint8_t>(Number(0, 15));
    return font;
  }

  // Both ends are included, and `low` must not exceed `high`. The standard fixes the output of
  // mt19937 but not how the distribution uses it, so a seed may give another arbo with another
  // standard library.
  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A text of up to `length` bytes of letters, digits, spaces, separators,
  // quotes and bytes 128-255, without the bytes of `excluded`.
  std::string Text(int length, std::string_view excluded = "") {
    static const std::string alphabet = "abcXYZ019 ,,()()''\"\"[]=\\.:#$+-;&!?\x80\xA0\xC0\xE9\xEA\xF4\xFF";
    std::string text;
    const int size = Number(0, length);
    while (static_cast<int>(text.size()) < size) {
      const char c = alphabet[static_cast<std::size_t>(Number(0, static_cast<int>(alphabet.size()) - 1))];
      if (excluded.find(c) == std::string_view::npos) text += c;
    }
    return text;
  }

  // A text that quoting can carry: of two quote kinds it keeps one when needed.
  std::string CarriedText(int length) {
    std::string text = Text(length);
    if (!ArgumentForm(text)) {
      for (char& c : text) {
        // Turns a'b"c into a"b"c: the length stays, and one kind of quote is left.
        if (c == '\'') c = '"';
      }
    }
    return text;
  }

 private:
  static std::string NoEdgeSpaces(const std::string& text) { return TrimSpaces(text).Str(); }

  std::unique_ptr<Condition> MakeCondition() {
    auto condition = std::make_unique<Condition>();
    condition->kind = static_cast<ConditionKind>(Number(0, 16));
    if (LayoutOf(condition->kind)->hasParameter) {
      condition->parameter = static_cast<std::uint16_t>(Number(0, 65535));
    }
    // An Always condition without a test is written as none: give it one.
    if (condition->kind == ConditionKind::Always || Number(0, 1) == 0) {
      std::string test = NoEdgeSpaces(Text(20, "()"));
      if (Number(0, 1) == 0) test = "(" + test + ")>(1)";
      condition->variableCondition = test.empty() ? std::string("X") : test;
    }
    return condition;
  }

  void FillList(ActionList& list) {
    const int entries = Number(0, 4);
    for (int i = 0; i < entries; ++i) list.push_back(Entry());
  }

  std::mt19937 random_;
};

inline std::string DescribeList(const ActionList& list) {
  std::string out;
  for (const auto& entry : list) {
    out += "  entry kind=" + std::to_string(static_cast<int>(entry->kind)) + " text=<" + entry->text.Str() +
           "> scene=<" + entry->sceneName.Str() + "> n=" + std::to_string(entry->number1) + "," +
           std::to_string(entry->number2) + "," + std::to_string(entry->number3) + "," + std::to_string(entry->number4);
    if (entry->condition) {
      out += " if=" + std::to_string(static_cast<int>(entry->condition->kind)) + "/" +
             std::to_string(entry->condition->parameter) + "/<" + entry->condition->variableCondition.Str() + ">";
    }
    if (entry->font) {
      out += " font=<" + entry->font->faceName.Str() + ">" + std::to_string(entry->font->height) + "/" +
             std::to_string(entry->font->size) + "/" + std::to_string(entry->font->colour) + "/" +
             std::to_string(entry->font->style);
    }
    out += "\n";
  }
  return out;
}

// Every field that a save keeps; the settings only with a start scene, as
// without one they are not part of the script.
inline std::string Describe(const Arbo& arbo) {
  std::string out;
  if (arbo.startScene != nullptr) {
    out += "settings " + std::to_string(arbo.width) + "x" + std::to_string(arbo.height) + " flags " +
           std::to_string(arbo.flags) + " title <" + arbo.title.Str() + "> start <" + arbo.startScene->name.Str() +
           ">\n";
  }
  for (const auto& variable : arbo.variables) {
    // Both values are compared, so a variable changed since its definition shows up.
    out += "var <" + variable->name.Str() + ">=<" + variable->initialValue.Str() + "> now <" +
           variable->currentValue.Str() + ">\n";
  }
  out += "global\n" + DescribeList(arbo.globalActions);
  for (const auto& scene : arbo.scenes) {
    // The list names are part of the text, so an entry that moved from init to term makes a
    // difference, as does a change in the order of scenes or surfaces.
    out += "scene <" + scene->name.Str() + ">\n init\n" + DescribeList(scene->init) + " term\n" +
           DescribeList(scene->term) + " glob\n" + DescribeList(scene->glob);
    for (const auto& surface : scene->surfaces) {
      out += " surface " + std::to_string(surface->x1) + "," + std::to_string(surface->y1) + "," +
             std::to_string(surface->x2) + "," + std::to_string(surface->y2) + "\n" + DescribeList(surface->actions);
    }
  }
  return out;
}

}  // namespace selvarune::testing
