// The upper halves of the processor's 256-bit vector registers. Some libraries leave them
// in use when they return (Qt's image fills among them, from the application object's
// construction on). While they are, every SSE instruction of code built for the x86-64
// baseline, ours and the C library's logarithms alike, waits on them: computations run
// ten to twenty times slower. Clearing them costs one instruction.
#pragma once

namespace VectorRegisters {

// Marks the upper halves unused, where the processor has them; does nothing elsewhere.
// Call it on a thread before computing, after code that may have left them in use.
void ClearUpperHalves();

}  // namespace VectorRegisters
