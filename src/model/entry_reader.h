#pragma once
// One line of text back into entries: an optional condition, an optional
// variable test, then one or more actions. An unknown condition word is
// reported and gives no entries.

#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"
#include "model/entry_makers.h"
#include "model/reader_reports.h"

namespace selvarune {

// The reports go to `reports` (line 0: the caller numbers them); none is shown.
EntryChain ReadEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports);
// The same entries appended to `chain`, which a reader of many lines reuses
// with its makers.
void AppendEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports,
                     EntryChain& chain, EntryMakers& makers);
// The same, step by step, for any line however unusual. AppendEntryLine first
// tries the one-pass reading of the common line (plain_entry_line.h), which
// gives the same entries for every line it takes.
void AppendAnyEntryLine(std::string_view line, const ModelServices& services, std::vector<ReaderReport>& reports,
                        EntryChain& chain, EntryMakers& makers);
// The same, each report shown in its box.
EntryChain ReadEntryLine(std::string_view line, const ModelServices& services);

}  // namespace selvarune
