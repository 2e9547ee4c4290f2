// Entries that their list is never offered, and entries that run after the
// scene has changed or the end was asked.
#include <string>

#include "lint/lint.h"
#include "model/entry_lines.h"
#include "model/event_routes.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Works in two passes over the arbo's action lists. CheckRoutes compares each entry's condition
// with what its list can deliver, using RouteOf for event lists, while CheckAfterTurns looks for
// entries placed behind an unconditional change of scene or end. IsEventList divides both passes:
// entries of an event list depend on their event, whereas other lists run from top to bottom.
// Nothing is shared between the passes except the findings vector, which they append to.
bool Offered(ListKind list, ConditionKind kind) noexcept {
  const EventRoute route = RouteOf(kind);
  switch (list) {
    case ListKind::Surface: return route.surfaces;
    case ListKind::Glob: return route.sceneGlob;
    case ListKind::Global: return route.arboGlobal;
    default: return true;
  }
}

std::string ListName(ListKind list) {
  switch (list) {
    case ListKind::Surface: return SELVARUNE_TEXT("Lint", "Une liste de surface");
    case ListKind::Glob: return SELVARUNE_TEXT("Lint", "La liste Glob");
    case ListKind::Global: return SELVARUNE_TEXT("Lint", "La liste globale");
    default: return WithArguments(SELVARUNE_TEXT("Lint", "La liste %1"), {ListKeyword(list)});
  }
}

// Copies only the kind and parameter, so the variable test stays out of the message. An empty
// condition text is shown as "Toujours", which keeps the sentence readable.
std::string EventName(const Condition& condition) {
  Condition bare;
  bare.kind = condition.kind;
  bare.parameter = condition.parameter;
  const std::string name = ConditionText(bare).Str();
  return name.empty() ? SELVARUNE_TEXT("Lint", "Toujours") : name;
}

// Looks at the variable test alone: an entry tied to an event but without a test counts as
// unconditional. Callers compare the events separately with SameEvent.
bool Unconditional(const ActionEntry& entry) {
  return entry.condition == nullptr || entry.condition->variableCondition.Empty();
}

// Whether `later` runs on the event that runs `earlier`, in an event list.
bool SameEvent(const ActionEntry& earlier, const ActionEntry& later) {
  // In an event list an entry without a condition does not run, so it shares an event with
  // nothing.
  if (earlier.condition == nullptr || later.condition == nullptr) return false;
  if (earlier.condition->kind != later.condition->kind) return false;
  // Keyboard entries must also agree on the parameter: 65 and 66 are two different events.
  if (earlier.condition->kind == ConditionKind::Clavier)
    return earlier.condition->parameter == later.condition->parameter;
  return true;
}

// An action after which the run is elsewhere: a scene change, or the end asked.
const char* Turning(const Arbo& arbo, const ActionEntry& entry) {
  switch (entry.kind) {
    // A jump to a scene that FindScene does not know leaves the run where it is, so the entries
    // behind it are not flagged.
    case ActionKind::Goto: return arbo.FindScene(entry.sceneName) != nullptr ? "Goto" : nullptr;
    case ActionKind::Call: return arbo.FindScene(entry.sceneName) != nullptr ? "Call" : nullptr;
    case ActionKind::Return: return "Return";
    case ActionKind::End: return "End";
    default: return nullptr;
  }
}

void CheckRoutes(const ActionList& list, const Place& base, std::vector<Finding>& findings) {
  Place place = base;
  for (const auto& entry : list) {
    // Counted before any continue, so skipped entries keep their place in the numbering.
    ++place.entry;
    const Condition* condition = entry->condition.get();
    // Outside event lists, an event condition does not hold the entry back. It is reported as
    // ignored, and the event checks below do not apply.
    if (!IsEventList(base.list)) {
      if (condition != nullptr && condition->kind != ConditionKind::Always)
        findings.push_back(EntryFinding(
            "SL103", place, *entry,
            WithArguments(
                SELVARUNE_TEXT("Lint", "Condition %1 ignorée : la liste %2 s'exécute en entier, cette entrée aussi"),
                {EventName(*condition), ListKeyword(base.list)})));
      continue;
    }
    if (condition == nullptr) {
      findings.push_back(EntryFinding(
          "SL102", place, *entry,
          SELVARUNE_TEXT("Lint", "Entrée sans condition dans une liste d'événements : elle ne s'exécute jamais")));
    } else if (!Offered(base.list, condition->kind)) {
      findings.push_back(EntryFinding(
          "SL101", place, *entry,
          WithArguments(SELVARUNE_TEXT("Lint", "%1 ne reçoit jamais %2 : cette entrée ne s'exécute jamais"),
                        {ListName(base.list), EventName(*condition)})));
    } else if (condition->kind == ConditionKind::Every && condition->parameter == 0) {
      findings.push_back(EntryFinding("SL104", place, *entry, SELVARUNE_TEXT("Lint", "Every(0) ne s'exécute jamais")));
    }
  }
}

// Pairs each unconditional turn with the entries behind it. In a list that runs in full, with
// Goto, Text, Goto, Text as entries 1 to 4, the first Goto reports 2, 3 and 4; the second finds
// that 4 already follows entry 1 and adds nothing.
void CheckAfterTurns(const Arbo& arbo, const ActionList& list, const Place& base, std::vector<Finding>& findings) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ActionEntry& turn = *list[i];
    const char* action = Turning(arbo, turn);
    if (action == nullptr || !Unconditional(turn)) continue;
    if (IsEventList(base.list) && turn.condition == nullptr) continue;  // never runs
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      const ActionEntry& later = *list[j];
      // In an event list, only entries run by the same event as the turn follow it; the others
      // belong to another pass through the list.
      if (IsEventList(base.list) && !SameEvent(turn, later)) continue;
      // Reported once, after the first turn that it follows.
      bool earlierTurn = false;
      for (std::size_t k = 0; k < i && !earlierTurn; ++k) {
        const ActionEntry& other = *list[k];
        earlierTurn = Turning(arbo, other) != nullptr && Unconditional(other) &&
                      (!IsEventList(base.list) || SameEvent(other, later));
      }
      if (earlierTurn) continue;
      Place place = base;
      // Indexes start at 0 and places at 1, hence j + 1 here and i + 1 for the turn named in the
      // message.
      place.entry = static_cast<int>(j + 1);
      const std::string pattern =
          std::string(action) == "End"
              ? SELVARUNE_TEXT("Lint",
                               "S'exécute après le %1 sans test de l'entrée %2 : la fin n'a lieu qu'une fois "
                               "l'événement traité")
              : SELVARUNE_TEXT("Lint", "S'exécute après le %1 sans test de l'entrée %2 : la scène a déjà changé");
      findings.push_back(EntryFinding("SL105", place, later, WithArguments(pattern, {action, std::to_string(i + 1)})));
    }
  }
}

}  // namespace

void LintListRoutes(const Arbo& arbo, std::vector<Finding>& findings) {
  // Route findings for the whole arbo come before the first SL105.
  ForEachList(arbo, [&](const ActionList& list, const Place& place) { CheckRoutes(list, place, findings); });
  ForEachList(arbo, [&](const ActionList& list, const Place& place) { CheckAfterTurns(arbo, list, place, findings); });
}

}  // namespace selvarune
