#include "MainApplication.h"

int main(int argc, char *argv[])
{
    return runMainApplication(argc, argv);
}
