#pragma once

// Work over the many files of a folder, shared out to two threads: reading them is mostly system
// calls, and parsing, which each file needs on its own.

#include <QtGlobal>
#include <thread>

namespace pindor {

// Fewer files are not worth a second thread.
constexpr qsizetype FilesWorthASecondThread = 64;

// Calls work(begin, end, half) for the items [0, count): as one half when they are few, else for
// the first half on a thread of its own and the second half on this one.
template <typename Work>
void inTwoHalves(qsizetype count, Work work)
{
    if (count < FilesWorthASecondThread) {
        work(qsizetype(0), count, 0);
        return;
    }
    const qsizetype middle = count / 2;
    std::thread first([&] { work(qsizetype(0), middle, 0); });
    work(middle, count, 1);
    first.join();
}

}  // namespace pindor
