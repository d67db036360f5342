// The program of a folder's tests: `<runner> <test name> [QtTest arguments]`
// runs that one test as if it were a program of its own, named after the
// test and lying beside the runner (ctest calls it so for every test).
#include "PendrelTestMain.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    const auto entry = argc > 1 ? PendrelTest::registeredTest(argv[1]) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: %s <test> [QtTest arguments]\ntests:\n", argv[0]);
        for (const QString &name : PendrelTest::registeredTestNames())
            std::fprintf(stderr, "  %s\n", qPrintable(name));
        return 2;
    }
    // The test's own name as the program name: the application's name, its
    // grabs' folder and its messages stay those of the test.
    std::string program = argv[0];
    const std::string::size_type slash = program.rfind('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + argv[1];
    std::vector<char *> arguments{program.data()};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return entry(static_cast<int>(arguments.size()) - 1, arguments.data());
}
