// Prints both of the console's code pages for the tests, since chcp reports only the input one.

#include <windows.h>

#include <cstdio>

// No spaces: printf writes piecemeal, and Wine turns a trailing space into a cursor movement.
int main() { std::printf("input=%u\noutput=%u\n", GetConsoleCP(), GetConsoleOutputCP()); }
