#pragma once

// How the general heap gives memory back to the system, settled once at the
// start, before the first thread and the first large block.
//
// A day's work reads the list of a long history again and again (Clear,
// Refresh, the wizard's Finish), each time freeing lists and texts of
// several megabytes and making them anew. The C library would move its
// threshold for blocks of their own up with every such block freed, until
// they all came from the heap and left holes there that it keeps: after a
// day's work the program held 50 to 70 MiB more than after its start. With
// the threshold fixed, a block that large is mapped on its own and goes back
// to the system when freed.
void settleHeapReturns();

// Gives the system back the free pages the heap holds (after a whole list
// was freed and read again, say). Costs a walk over the heap: call it after
// large frees, not per record.
void returnFreeHeapPages();
