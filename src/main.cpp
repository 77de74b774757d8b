#include <cstdio>

int main() {
    std::puts("Lopkin's Rescue");
    return 0;
}
