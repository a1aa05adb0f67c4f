// Placeholder until this part is built: it claims no key and computes nothing.
#include "functions/units.h"

#include "engine/stages.h"

namespace tallix {
int UnitCategory(ValueTag tag) { return static_cast<int>(TagKind(tag)); }
ValueTag LinearUnitOf(ValueTag) { return 0; }
ValueTag AreaUnitOf(ValueTag) { return 0; }
ValueTag VolumeUnitOf(ValueTag) { return 0; }
ValueTag CombineTags(FunctionCode, ValueTag, double&, ValueTag, double&) { return 0; }
bool ProcessUnitKey(FunctionCode) { return false; }
}  // namespace tallix
