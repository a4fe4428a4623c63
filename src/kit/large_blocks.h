// SDL's large allocations (the pixels of every texture) on memory of their own.
#pragma once

// From then on SDL's blocks of a megabyte or more are mapped on huge pages where the system
// allows them, and filled in one call rather than by a page fault for every 4 KB touched
// first, which is most of what loading a large picture costs. Safe at any time, also while
// SDL holds memory from before. Idempotent.
void RouteSdlLargeBlocks();
