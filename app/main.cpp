// Harbour's entry point: reads the command line and hands over to the chosen running mode.
#include <cstdio>

int main(int, char**) {
    std::puts("Harbour");
    return 0;
}
