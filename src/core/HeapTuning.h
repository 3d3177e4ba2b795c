#pragma once

namespace lumora {

// The booth makes and drops pictures of several megabytes all day long: stills,
// pages, clip frames, encoder buffers, many of them on worker threads. glibc's
// allocator raises its mapping threshold to the largest block freed so far, so
// after the first session every such picture comes from a heap (the main one or
// a thread's arena) and its memory stays with that heap once freed: the resident
// set climbs session after session while the pictures in use stay the same.
class HeapTuning {
 public:
  // At start, before any thread: blocks from 256 KiB up are mapped on their own
  // and given back to the system as soon as they are freed, at every size.
  // Smaller blocks freed at the top of a heap stay with it up to 2 MiB: the
  // graphics driver takes and frees a few hundred KiB at every frame, and
  // giving them back each time would have the system clear those pages again
  // at every frame.
  static void keepLargeBlocksMapped();
  // After a session, once its work is done: the free pages every heap still
  // keeps go back to the system. Nothing in use moves.
  static void releaseFreedMemory();
};

}  // namespace lumora
