#pragma once
// Which code reads UTF-8 word lists: the vectorised blocks (SSE2) with the scalar code
// for whatever they cannot take, or the scalar code alone. Both give the same lines
// for every input; the scalar code is the reference.

namespace dictionary {

enum class ReadingPath { Vector, Scalar };

// The vectorised path where this processor has SSE2 (always on x86_64; asked of the
// processor on 32-bit x86), the scalar one elsewhere.
ReadingPath FastestReadingPath();

}  // namespace dictionary
