#pragma once
// The records a reader of many entry lines makes, their slots taken from the
// pools a run at a time.

#include "model/arbo.h"
#include "model/slot_pool.h"

namespace selvarune {

struct EntryMakers {
  RecordMaker<ActionEntry> entries;
  RecordMaker<Condition> conditions;
  RecordMaker<Font> fonts;
};

}  // namespace selvarune
