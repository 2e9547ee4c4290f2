#pragma once
// Whole copies of the arbo for undo and redo: every scene, surface, entry,
// variable and setting, copied deep, compared deep and put back. The file
// name is not part of it: undo changes the arbo, not where it is kept.

#include <memory>

#include "model/arbo.h"

namespace selvarune {

std::unique_ptr<Arbo> CopyArbo(const Arbo& arbo);
bool SameArbo(const Arbo& a, const Arbo& b);
// Makes `arbo` hold what `snapshot` holds (its file name stays).
void RestoreArbo(Arbo& arbo, const Arbo& snapshot);

}  // namespace selvarune
