#pragma once
// The common entry line read in one pass over its bytes: an optional
// condition, then actions whose argument lists open right after their keyword,
// hold no quote and no parenthesis, and close. The reader of any line
// (AppendAnyEntryLine) takes the rest and gives the same entries for the
// lines this one takes.

#include <string_view>

#include "model/arbo.h"
#include "model/entry_makers.h"
#include "model/model_services.h"

namespace selvarune {

// Appends the line's entries (none for a line without actions); false, with
// the chain unchanged, for a line of another shape or one that has something
// to report.
bool AppendPlainEntryLine(std::string_view line, const ModelServices& services, EntryChain& chain,
                          EntryMakers& makers);

}  // namespace selvarune
