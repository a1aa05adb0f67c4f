// Placeholder until this part is built: it claims no key and computes nothing.
#include "functions/dates.h"

namespace tallix {
double DateTimeToSerial(const DateTimeFields&) { return 0; }
DateTimeFields SplitDateTime(double) { return {1904, 1, 1, 0, 0, 0, 5}; }
double HoursToHms(double x) { return x; }
double HmsToHours(double x) { return x; }
double EnteredDateToSerial(double) { return 0; }
double EnteredTimeToSeconds(double) { return 0; }
double DatePart(double) { return 0; }
double TimePart(double) { return 0; }
double LocalTimeSerial() { return 0; }
bool IsDateOperation(ValueTag, ValueTag) { return false; }
TaggedValue DateAdd(double, ValueTag, double, ValueTag) { return {0, 0}; }
TaggedValue DateSubtract(double, ValueTag, double, ValueTag) { return {0, 0}; }
bool DateRegisterKey(FunctionCode) { return false; }
bool ExecuteDateFunction(FunctionCode) { return false; }
}  // namespace tallix
