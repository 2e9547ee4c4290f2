#pragma once
// A voice that says texts aloud, for visitors who cannot see the screen.
// Never blocks: texts wait their turn and are said while the run goes on.

#include <string_view>

namespace selvarune {

class Speech {
 public:
  virtual ~Speech() = default;
  // Says the text (windows-1252) once what was asked before has been said.
  virtual void Say(std::string_view text) = 0;
  // Stops what is being said and drops what waits.
  virtual void Interrupt() = 0;
};

}  // namespace selvarune
