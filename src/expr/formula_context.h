#pragma once
// What a formula may read: the arbo's variables and the facts behind the
// built-in variables, read afresh at each use.

namespace selvarune {

class Arbo;
class DisplayFacts;
class SystemFacts;

struct FormulaContext {
  Arbo& arbo;
  const SystemFacts& system;
  const DisplayFacts& display;
};

}  // namespace selvarune
