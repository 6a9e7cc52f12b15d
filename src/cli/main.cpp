// pindor-cli: the appointment evaluation without a window, for terminals, scripts and tests.
#include "climain.h"
#include "system/programdir.h"

int main(int argc, char* argv[])
{
    return pindor::cliMain(argc, argv, nullptr, pindor::executableFolder());
}
