#pragma once

namespace pindor {

// pindor-cli runs once and ends. Every page of fresh memory costs a page fault, which is dear
// on virtual machines, so large blocks are taken from the heap and kept there for reuse instead
// of being mapped and unmapped one by one, and the heap asks for transparent huge pages.
void keepFreedMemoryForReuse();

}  // namespace pindor
