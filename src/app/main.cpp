#include <cstdio>

int main() {
    std::puts("fuzzle");
    return 0;
}
