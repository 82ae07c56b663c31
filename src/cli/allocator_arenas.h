#pragma once

namespace kestrano::cli {

// Called before worker threads start. Each thread normally gets a malloc
// arena of its own, and glibc reserves 64 MiB of address space for each.
// Under a limit on address space (ulimit -v) those reservations fail, and
// then every allocation of a thread without an arena tries again, which
// made a batch of 8 jobs take minutes instead of a second. So under such a
// limit all threads share one arena, each keeping its small per-thread cache.
void shareOneArenaWhenAddressSpaceIsLimited();

} // namespace kestrano::cli
