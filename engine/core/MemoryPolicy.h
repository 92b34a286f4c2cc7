#pragma once
// How the process keeps the memory it frees. Screens build and drop trees of hundreds of nodes, labels and
// pictures all the time; with the C library's default policy each drop hands the top of the heap back to the
// system and the next build faults every page in again. The client keeps what it freed for reuse instead.
// Called once, first thing, by the program's entry point (and by the benchmarks, which measure the client).

namespace engine {

void keepFreedMemory();

}  // namespace engine
