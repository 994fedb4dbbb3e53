#pragma once
// Which code reads UTF-8 word lists: the vectorised blocks (SSE2) with the scalar code
// for whatever they cannot take, or the scalar code alone. Both give the same lines
// for every input; the scalar code is the reference.

namespace dictionary {

// Vector: SSE2, and on x86_64 SSSE3's byte shuffle as well where the processor has it.
// Sse2Only: the same blocks with SSE2 alone, as on a processor without SSSE3 and in
// the 32-bit build (so the tests can hold both to the scalar code on one machine).
enum class ReadingPath { Vector, Sse2Only, Scalar };

// The vectorised path where this processor has SSE2 (always on x86_64; asked of the
// processor on 32-bit x86), the scalar one elsewhere.
ReadingPath FastestReadingPath();

}  // namespace dictionary
