// The entry point of benchmarks that start pindor-cli: a QCoreApplication, which finds the
// program directory the tool lies in.
#include <benchmark/benchmark.h>
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
