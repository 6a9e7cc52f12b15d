// The list of loaded files keeps the order that sorting it before every look-up gives.
#include "appointments/loadedfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace pindor;

namespace {

// The list as the pass kept it at first: sorted in full before every look-up.
struct SortedBeforeEachLookUp {
    QStringList files;
    bool addIfNew(const QString& path)
    {
        std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        for (const QString& file : std::as_const(files)) {
            if (file.compare(path, Qt::CaseInsensitive) == 0)
                return false;
        }
        files.append(path);
        return true;
    }
};

TEST(LoadedFileList, SameOrderAsSortingBeforeEachLookUp)
{
    const QStringList names = {"b.ini", "A.ini", "a.ini", "sub/c.ini", "Sub/C.ini", "../x.ini",
                               "ä.ini", "Z.ini", "z.ini", "m.ini",     "/abs/k.ini"};
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> pick(0, int(names.size()) - 1);
        // The main file first, as the callers start the list; some starts hold two files.
        const QStringList start = seed % 3 ? QStringList{names[pick(rng)]}
                                           : QStringList{names[pick(rng)], names[pick(rng)]};
        SortedBeforeEachLookUp expected{start};
        LoadedFileList actual;
        actual.reset(start);
        for (int step = 0; step < 12; ++step) {
            const QString path = names[pick(rng)];
            const bool isNew = !actual.contains(path);
            if (isNew)
                actual.append(path);
            EXPECT_EQ(isNew, expected.addIfNew(path)) << path.toStdString();
            EXPECT_EQ(actual.list(), expected.files);
        }
    }
}

}  // namespace
