// Placeholder until this part is built: it claims no key and computes nothing.
#include "engine/evaluate.h"
#include "engine/stages.h"

namespace tallix {
void Lift() {}
void Drop() {}
void Fill() {}
void RollDown() {}
void RollUp() {}
void Rot() {}
void Over() {}
void SwapXY() {}
bool PushOp(FunctionCode) { return false; }
FunctionCode PopOp() { return kNoFunction; }
FunctionCode TopOp() { return kNoFunction; }
bool OpStackHasRoom() { return false; }
void EvaluateOne() {}
void EvaluateAll() {}
void EvaluateToParen() {}
bool ApplyOperator(FunctionCode) { return false; }
bool OperatorStage(FunctionCode) { return false; }
bool EnterKey() { return false; }
bool EqualsKey() { return false; }
bool OpenParenKey() { return false; }
bool CloseParenKey() { return false; }
bool StackMoveKey(FunctionCode) { return false; }
}  // namespace tallix
